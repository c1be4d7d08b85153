// Handing the turn over: the one place that writes the turn flags, the turn
// line (lbl1) and the computer's attack timer, which always change together.
#pragma once

#include "game/game_state.h"

namespace vorlane {

// Gives the turn to `side` (kHuman or kComputer):
//  - Player1Turn for the human; Player2Turn and ComputerTurn, always
//    together, for the computer;
//  - lbl1 shows "Player 1's Turn" or "AI's Turn";
//  - tmrAIAttack runs exactly while it is the computer's turn in a battle
//    (BattleOn), and each time it starts a computer turn begins. During the
//    placement the computer places with tmrAIPlacement, which the caller
//    starts and stops.
// Run by New Game, by the hand-overs of both placements and by every fresh
// shot (game/shot_step.cpp).
void HandTurnTo(GameState& g, int side);

}  // namespace vorlane
