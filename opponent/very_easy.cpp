#include "opponent/levels.h"
#include "opponent/turn_driver.h"

namespace vorlane {

// Level 1: a uniformly random cell of board 1 on every tick, no memory.
void FireVeryEasy(GameState& g) {
    g.Random->Randomize();
    g.TargetIndex = static_cast<i16>(RandomBelow(*g.Random, kCells));
    FireAtTarget(g);
}

}  // namespace vorlane
