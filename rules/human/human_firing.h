// The human's clicks on board 2: firing.
#pragma once

#include "game/game_state.h"

namespace vorlane {

// A mouse button released over cell `Index` of board 2; any button counts.
void imgWater2_MouseUp(GameState& g, int Index);

}  // namespace vorlane
