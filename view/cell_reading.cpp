#include "view/cell_reading.h"

#include <optional>

namespace vorlane {
namespace {

bool Covers(const ImageBox& box, const layout::Rect& cell) {
    return box.Visible && box.Left <= cell.Left && box.Top <= cell.Top &&
           cell.Right() <= box.Left + box.Width && cell.Bottom() <= box.Top + box.Height;
}

// The ship whose picture the window shows over the cell, if any.
std::optional<Ship> ShownShip(const GameState& g, int board, int index) {
    const WindowModel& w = g.Window;
    const layout::Rect cell = layout::CellRect(board, index);
    for (const ShipInfo& info : Fleet) {
        if (Covers(HorizontalPicture(w, info.ship)[board], cell) ||
            Covers(VerticalPicture(w, info.ship)[board], cell)) {
            return info.ship;
        }
    }
    return std::nullopt;
}

// A sunk ship's status label turns red.
bool ShownSunk(const GameState& g, int board, Ship ship) {
    return StatusLabel(g.Window, ship)[board].BackColor == colour::Red;
}

std::string StateOf(const GameState& g, int board, int index) {
    const Picture picture = (board == 0 ? g.Window.imgWater : g.Window.imgWater2)[index].Picture;
    if (picture == Picture::Smoke) return "anchor";
    if (picture == Picture::FGMiss) return "miss";
    const std::optional<Ship> ship = ShownShip(g, board, index);
    if (picture == Picture::FGHit) {
        if (!ship) return "hit";
        return std::string(InfoOf(*ship).Caption) + (ShownSunk(g, board, *ship) ? ", sunk" : ", hit");
    }
    return ship ? InfoOf(*ship).Caption : "water";
}

}  // namespace

CellReading ReadCell(const GameState& g, int board, int index) {
    return {BoardName(board), g.CellName(RowOf(index), ColumnOf(index)), StateOf(g, board, index)};
}

const char* BoardName(int board) { return board == 0 ? "Your board" : "Computer's board"; }

int BoardInPlay(const GameState& g) {
    if (g.BattleOn) return 1;
    if (g.PlacementPhase && g.Player1Turn) return 0;
    return -1;
}

}  // namespace vorlane
