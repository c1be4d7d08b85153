#include "opponent/very_easy.h"

namespace vorlane {

// A uniformly random cell of board 1 on every tick, fired at or not.
void PickVeryEasy(GameState& g) {
    g.Random->Randomize();
    g.TargetIndex = static_cast<i16>(RandomBelow(*g.Random, kCells));
}

}  // namespace vorlane
