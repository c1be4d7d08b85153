// The status panel's own logic: turn markers, the blinking prompt line and
// the move counters.
#pragma once

#include <string>

#include "game/game_state.h"

namespace vorlane {

void ShowTurn(GameState& g);
void tmrBlinker_Timer(GameState& g);
void tmrMoves_Timer(GameState& g);
// What the move counters show: the cells of a board fired at (hit, missed or
// of a sunk ship), and a counter's caption.
i16 CellsFiredAt(const IntBoard& board);
std::string MovesCaption(int count);

}  // namespace vorlane
