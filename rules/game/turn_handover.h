// Handing the turn over: the one place that writes the turn flags and the
// computer's attack timer, which always change together.
#pragma once

#include "game/game_state.h"

namespace vorlane {

// Gives the turn to `side` (kHuman or kComputer):
//  - player1Turn for the human; player2Turn and computerTurn, always
//    together, for the computer (the turn line follows them);
//  - the attack timer is enabled when the computer gets the turn in a
//    battle (battleOn), which begins a computer turn, and disabled
//    otherwise. (After the human's winning shot it stays enabled, battleOn
//    being cleared only after the hand-over; its ticks change nothing.)
//    During the placement the computer places with its placement timer,
//    which the caller starts and stops.
// Run by New Game, by the hand-overs of both placements and by every fresh
// shot (game/shot_step.cpp).
void HandTurnTo(GameState& g, int side);

}  // namespace vorlane
