// Handing the turn over: the one place that writes the turn flags, the turn
// line (lbl1) and the computer's attack timer, which always change together.
#pragma once

#include "game/game_state.h"

namespace vorlane {

// Gives the turn to `side` (kHuman or kComputer):
//  - Player1Turn for the human; Player2Turn and ComputerTurn, always
//    together, for the computer;
//  - lbl1 shows "Player 1's Turn" or "AI's Turn";
//  - tmrAIAttack is enabled when the computer gets the turn in a battle
//    (BattleOn), which begins a computer turn, and disabled otherwise.
//    (After the human's winning shot it stays enabled, BattleOn being
//    cleared only after the hand-over; its ticks change nothing.) During the
//    placement the computer places with tmrAIPlacement, which the caller
//    starts and stops.
// Run by New Game, by the hand-overs of both placements and by every fresh
// shot (game/shot_step.cpp).
void HandTurnTo(GameState& g, int side);

}  // namespace vorlane
