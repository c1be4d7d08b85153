// Keeps the words of every board cell in step with what the cell shows:
// its accessible name ("E6, miss") and description ("Computer's board, E6,
// miss", and what an aid shows there: "..., odds 23 %"), which assistive
// technology reads and is told about when they change, and its tooltip,
// the cell's name.
#pragma once

#include <array>
#include <optional>

#include "game/game_state.h"
#include "view/cell_reading.h"
#include "view/window_view.h"

namespace vorlane::qt {

class BoardWidget;

class CellTexts {
public:
    using Boards = std::array<BoardWidget*, 2>;

    // After every event: rewrites the words that changed.
    void Update(const GameState& g, const WindowView& view, const Boards& cells);

private:
    struct Reading {
        CellReading cell;
        std::optional<Text> aid;  // AidWords
        bool operator==(const Reading&) const = default;
    };
    using Readings = std::array<std::array<Reading, kCells>, 2>;
    std::optional<Readings> shown_;  // what the words were last made from
};

}  // namespace vorlane::qt
