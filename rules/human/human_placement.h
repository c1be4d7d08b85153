// The human's clicks on board 1: placing the fleet.
#pragma once

#include "game/game_state.h"

namespace vorlane {

// A mouse button released over cell `Index` of board 1; any button counts.
void imgWater_MouseUp(GameState& g, int Index);

}  // namespace vorlane
