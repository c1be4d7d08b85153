// Keeps the words of every board cell in step with what the cell shows:
// its accessible name ("E6, miss") and description ("Computer's board, E6,
// miss"), which assistive technology reads and is told about when they
// change, and its tooltip, the cell's name.
#pragma once

#include <array>
#include <string>

#include "game/game_state.h"

namespace vorlane::qt {

class BoardWidget;

class CellTexts {
public:
    using Boards = std::array<BoardWidget*, 2>;

    // After every event: rewrites the texts that changed. Cheap when
    // nothing a cell's words depend on has changed.
    void Update(const GameState& g, const Boards& cells);

private:
    std::string shown_;  // what the words were last made from
};

}  // namespace vorlane::qt
