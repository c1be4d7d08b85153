// Level 1, "Very Easy": any cell of board 1, with no memory.
#pragma once

#include "game/game_state.h"

namespace vorlane {

void PickVeryEasy(GameState& g);

}  // namespace vorlane
