// What a shot does to a ship's fleet: finding and announcing sunk ships,
// marking their cells dead, and refreshing the text board.
#pragma once

#include "game/game_state.h"

namespace vorlane {

// Run by both firing sides right after every shot.
void CheckSunkShips(GameState& g);

}  // namespace vorlane
