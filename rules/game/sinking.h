// What a shot does to a fleet: finding and announcing sunk ships and
// marking their cells sunk.
#pragma once

#include "game/game_state.h"

namespace vorlane {

// Run by both firing sides right after every shot: a ship whose health has
// run out and that is not yet reported sunk sinks now.
void CheckSunkShips(GameState& g);

}  // namespace vorlane
