/*
 * Maps a difficulty level to its firing routine with a fixed table.
 */
#include "opponent/levels.h"

#include <array>

namespace vorlane {

FiringRoutine FiringRoutineOf(int level) {
    static constexpr std::array<FiringRoutine, 6> kRoutines = {
        FireVeryEasy, FireEasy, FireNormal, FireHard, FireVeryHard, FireExperimental};
    // Level 1 reads slot 0; 0 or 7 gives nullptr.
    return level >= 1 && level <= 6 ? kRoutines[level - 1] : nullptr;
}

}  // namespace vorlane
