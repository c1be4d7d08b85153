// The computer's turn: the attack timer, the level dispatch, the shot step,
// and the difficulty buttons.
#pragma once

#include "game/game_state.h"
#include "opponent/levels.h"

namespace vorlane {

void tmrAIAttack_Timer(GameState& g);
// The battle is on and it is the computer's turn to fire.
bool ComputerMayFire(const GameState& g);
// The level's firing routine: its pick (opponent/turn_bound.h) and the shot step.
void TakeComputerShot(GameState& g);
// Fires at TargetIndex; how it treats TargetMode depends on the level.
void FireAtTarget(GameState& g);

// Option buttons "Very Easy" .. "Experimental".
void optAI1_Click(GameState& g);
void optAI2_Click(GameState& g);
void optAI3_Click(GameState& g);
void optAI4_Click(GameState& g);
void optAI5_Click(GameState& g);
void optAI6_Click(GameState& g);
// The same as the click handler of button n (1 .. 6).
void SelectDifficulty(GameState& g, int n);

}  // namespace vorlane
