#include "opponent/very_easy.h"

namespace vorlane {

// A uniformly random cell of board 1 on every tick, fired at or not.
void PickVeryEasy(GameState& g) {
    g.random->Randomize();
    g.targetCell = static_cast<i16>(RandomBelow(*g.random, kCells));
}

}  // namespace vorlane
