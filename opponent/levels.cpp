#include "opponent/levels.h"

namespace vorlane {

FiringRoutine FiringRoutineOf(int level) {
    // The searching levels 2 .. 6 are not built yet; until they are, they
    // fire as level 1 does, so that every level plays a whole game.
    return level >= 1 && level <= 6 ? FireVeryEasy : nullptr;
}

}  // namespace vorlane
