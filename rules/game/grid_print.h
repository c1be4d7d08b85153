// The diagnostic prints: the raw boards, the parity and the human's cells'
// tags as text on the window's surface, in the record's own notation (the
// original design's cell codes and tags), which is never translated.
#pragma once

#include <string>
#include <vector>

#include "game/game_state.h"

namespace vorlane {

// "Print Grid": the parity, both boards and the human's cells' tags, 31 lines.
void PrintGrid(GameState& g);
// "Clean Print": wipes whatever was printed.
void CleanPrint(GameState& g);

// A cell as the record writes it on the boards: 0 water, 1 .. 5 a ship not
// hit (in fleet order), 6 a hit on a ship afloat, 7 a miss, and a cell of a
// sunk ship -1 on the human's board, -2 on the computer's.
int GridCode(const Cell& cell, int side);
// A cell's tag: the ship over it ("Carrier" .. "PatrolBoat"), else "Miss"
// once fired at, else "Void".
const char* GridTag(const Cell& cell);

}  // namespace vorlane
