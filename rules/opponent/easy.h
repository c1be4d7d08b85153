// Level 2, "Easy": a cell beside exactly one hit, else any cell.
#pragma once

#include "game/game_state.h"

namespace vorlane {

void PickEasy(GameState& g);

}  // namespace vorlane
