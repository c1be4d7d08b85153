// Where a ship would lie: the one rule for the ship step (game/ship_step.h)
// and for whatever shows a ship before it is placed (the view's preview).
#pragma once

#include <array>
#include <optional>
#include <span>

#include "game/game_state.h"

namespace vorlane {

inline constexpr int kLongestShip = 5;

// Why a ship would be refused, in the order the ship step asks: a ship
// that leaves the board is refused for that, whatever it would cross.
enum class ShipFit : std::uint8_t {
    Fits,
    LeavesBoard,
    Crosses,  // a cell of it is not open water: a ship lies there (or a shot fell)
};

struct ShipLay {
    Ship ship = Ship::Carrier;
    ShipPlacement placement;  // its anchor cell and heading
    ShipFit fit = ShipFit::Fits;
    // The ship over its first cell, counted from the anchor, that is not
    // open water; nothing when it fits or leaves the board.
    std::optional<Ship> crossed;
    // Its cells that lie on the board, from the anchor on (all of them
    // unless it leaves the board).
    std::array<int, kLongestShip> cells{};
    int cellsOnBoard = 0;

    std::span<const int> OnBoard() const { return {cells.data(), static_cast<std::size_t>(cellsOnBoard)}; }
    bool operator==(const ShipLay&) const = default;
};

// The heading from the anchor toward the cell (row, column): rows decide
// first; columns count only on the anchor's own row. Nothing for the
// anchor itself.
std::optional<Heading> HeadingToward(int anchorRow, int anchorColumn, int row, int column);

// Ship `s` laid on `board` from the cell `anchorCell` along `h`.
ShipLay LayShip(const Board& board, Ship s, int anchorCell, Heading h);

// The ship `side` places next, laid from its anchor toward the cell (row,
// column) as a click there would lay it; nothing when the side has no ship
// to place or no anchor set, or the cell is the anchor.
std::optional<ShipLay> ShipToward(const GameState& g, int side, int row, int column);

}  // namespace vorlane
