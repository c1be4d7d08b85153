// Keeps the words of every board cell in step with what the cell shows:
// its accessible name ("E6, miss") and description ("Computer's board, E6,
// miss"), which assistive technology reads and is told about when they
// change, and its tooltip, the cell's name.
#pragma once

#include <array>
#include <optional>

#include "game/game_state.h"
#include "view/cell_reading.h"

namespace vorlane::qt {

class BoardWidget;

class CellTexts {
public:
    using Boards = std::array<BoardWidget*, 2>;

    // After every event: rewrites the words that changed.
    void Update(const GameState& g, const Boards& cells);

private:
    using Readings = std::array<std::array<CellReading, kCells>, 2>;
    std::optional<Readings> shown_;  // what the words were last made from
};

}  // namespace vorlane::qt
