// The computer's turn: the attack timer, the level dispatch, the shot step,
// and the choice of a level.
#pragma once

#include "game/game_state.h"
#include "opponent/levels.h"

namespace vorlane {

// One tick of the computer's attack timer.
void ComputerAttackTick(GameState& g);
// The battle is on and it is the computer's turn to fire.
bool ComputerMayFire(const GameState& g);
// The level's firing routine: its pick (opponent/turn_bound.h) and the shot step.
void TakeComputerShot(GameState& g);
// Fires at targetCell; how it treats targetMode depends on the level.
void FireAtTarget(GameState& g);

// A level's button, n = 1 "Very Easy" .. 6 "Experimental": the computer
// plays at that level from its next move on.
void SelectLevel(GameState& g, int n);

}  // namespace vorlane
