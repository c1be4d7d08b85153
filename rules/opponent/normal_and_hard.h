// Levels 3, "Normal", and 4, "Hard": target fire along lines of hits; else
// any cell (Normal) or a cell of one checkerboard colour (Hard).
#pragma once

#include "game/game_state.h"

namespace vorlane {

void PickNormal(GameState& g);
void PickHard(GameState& g);

}  // namespace vorlane
