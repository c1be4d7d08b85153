// Bringing the game to its start state: program start-up, New Game, exit.
#pragma once

#include "game/game_state.h"

namespace vorlane {

// Start-up of the main window: cell names, sound players, "Normal", parity,
// then the common reset (without emptying the move log).
void Form_Load(GameState& g);

// "New Game": at any moment, also in the middle of a placement, of the
// computer's turn or after a finished game. Keeps the score and the level.
void mnuReset_Click(GameState& g);

// "File" > "Exit" and closing the window: the front end ends the process.
void mnuExit_Click(GameState& g);
void Form_Unload(GameState& g);

}  // namespace vorlane
