// The diagnostic prints: the raw boards, the parity and the board-1 tags as
// text on the window's surface.
#pragma once

#include <string>
#include <vector>

#include "game/game_state.h"

namespace vorlane {

// "Print Grid": the parity, both boards and the board-1 tags, 31 lines.
void mnuGrid_Click(GameState& g);
// "Clean Print": wipes whatever was printed.
void mnuCls_Click(GameState& g);

}  // namespace vorlane
