// The end of a battle: the closing tune, the score, the reveal.
#pragma once

#include "game/game_state.h"

namespace vorlane {

// Run by both firing sides after every shot, after CheckSunkShips and
// ShowTurn: when a fleet is sunk the battle ends. The turn line, the turn
// markers, the loser's board and the revealed ships follow from the state
// (Winner in game/game_state.h).
void CheckGameOver(GameState& g);

}  // namespace vorlane
