// Level 5, "Very Hard": target scores on top of a count of the places where
// each ship still afloat could lie.
#pragma once

#include "game/game_state.h"

namespace vorlane {

void PickVeryHard(GameState& g);

}  // namespace vorlane
