// The status panel's rules: whose turn the panel shows, the blinking prompt
// line and the move counters. What they look like is derived in
// view/window_view.cpp.
#pragma once

#include "game/game_state.h"

namespace vorlane {

// Shows whose turn it is by the turn flags: the side to move gets the lit
// marker and the red header. With neither flag set it shows nothing new.
void ShowTurn(GameState& g);
// While no battle is on the prompt line is lit (red) for 1 s and dark for
// 4 s in turn; in a battle a tick leaves it dark.
void BlinkerTick(GameState& g);
// Recounts the cells fired at on each board.
void MoveCountTick(GameState& g);
// The cells of a board fired at: hit, missed or of a sunk ship.
i16 CellsFiredAt(const Board& board);

}  // namespace vorlane
