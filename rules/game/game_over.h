// The end of a battle: winner, closing tune, score, reveal.
#pragma once

#include "game/game_state.h"

namespace vorlane {

// Run by both firing sides after every shot, after CheckSunkShips and ShowTurn.
void CheckGameOver(GameState& g);

}  // namespace vorlane
