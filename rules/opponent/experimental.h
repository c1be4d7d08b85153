// Level 6, "Experimental": hunts the smallest ships first with weighted
// placement profiles; target scores around live hits.
#pragma once

#include "game/game_state.h"

namespace vorlane {

void PickExperimental(GameState& g);

}  // namespace vorlane
