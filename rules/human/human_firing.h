// The human's clicks on the computer's board: firing.
#pragma once

#include "game/game_state.h"

namespace vorlane {

// A mouse button released over the computer's cell `index`; any button counts.
void ComputerCellReleased(GameState& g, int index);

}  // namespace vorlane
