// The diagnostic prints: the raw boards, the parity and the board-1 tags as
// text on the window's surface.
#pragma once

#include <string>
#include <vector>

#include "game/game_state.h"

namespace vorlane {

void mnuGrid_Click(GameState& g);
void mnuCls_Click(GameState& g);

// The 31 lines of "Print Grid".
std::vector<std::string> GridReport(const GameState& g);

}  // namespace vorlane
