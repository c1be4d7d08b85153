// The human's clicks on the top-left board: placing the fleet.
#pragma once

#include "game/game_state.h"

namespace vorlane {

// A mouse button released over the human's cell `index`; any button counts.
void PlayerCellReleased(GameState& g, int index);

}  // namespace vorlane
