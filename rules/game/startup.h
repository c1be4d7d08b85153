// Bringing the game to its start state: program start-up, New Game, exit.
#pragma once

#include "game/game_state.h"

namespace vorlane {

// Start-up of the main window: the ring, "Normal", the parity, then the
// common reset (which leaves the move log's ": None :" line).
void StartUp(GameState& g);

// "New Game": at any moment, also in the middle of a placement, of the
// computer's turn or after a finished game. Keeps the score and the level.
void NewGame(GameState& g);

// "Exit", or the window closed: the front end ends the process.
void Exit(GameState& g);

}  // namespace vorlane
