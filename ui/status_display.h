// The status panel's own logic: turn markers, the blinking prompt line and
// the move counters.
#pragma once

#include "game/game_state.h"

namespace vorlane {

void ShowTurn(GameState& g);
void tmrBlinker_Timer(GameState& g);
void tmrMoves_Timer(GameState& g);

}  // namespace vorlane
