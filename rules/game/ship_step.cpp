#include "game/ship_step.h"

namespace vorlane {
namespace {

enum class Direction { None, Up, Down, Right, Left };

// Rows decide first; columns count only on the anchor's own row.
Direction DirectionOf(const GameState& g) {
    if (g.ClickRow > g.AnchorRow) return Direction::Up;
    if (g.ClickRow < g.AnchorRow) return Direction::Down;
    if (g.ClickColumn > g.AnchorColumn) return Direction::Right;
    if (g.ClickColumn < g.AnchorColumn) return Direction::Left;
    return Direction::None;
}

// Row and column of the ship's cell k, counted from the anchor.
void CellK(const GameState& g, Direction d, int k, int& row, int& column) {
    row = g.AnchorRow;
    column = g.AnchorColumn;
    switch (d) {
        case Direction::Up: row += k; break;
        case Direction::Down: row -= k; break;
        case Direction::Right: column += k; break;
        case Direction::Left: column -= k; break;
        case Direction::None: break;
    }
}

bool FallsOffBoard(const GameState& g, Direction d, int length) {
    const int reach = length - 1;
    switch (d) {
        case Direction::Up: return g.AnchorRow + reach > 9;
        case Direction::Down: return g.AnchorRow - reach < 0;
        case Direction::Right: return g.AnchorColumn + reach > 9;
        case Direction::Left: return g.AnchorColumn - reach < 0;
        case Direction::None: return false;
    }
    return false;
}

bool Overlaps(const GameState& g, const IntBoard& board, Direction d, int length) {
    for (int k = 0; k < length; ++k) {
        int row, column;
        CellK(g, d, k, row, column);
        if (board(row, column) != 0) return true;
    }
    return false;
}

void TakeAnchor(GameState& g, int side, int index) {
    g.AnchorSet[side] = true;
    g.AnchorRow = g.ClickRow;
    g.AnchorColumn = g.ClickColumn;
    g.AnchorIndex = static_cast<i16>(index);
}

// Anchor and clicked cell back to the plain picture (human's board only).
void RepaintAttempt(GameState& g, int side, int index) {
    if (side != kHuman) return;
    g.Window.imgWater[index].Picture = Picture::Grid;
    g.Window.imgWater[g.AnchorIndex].Picture = Picture::Grid;
}

void Refuse(GameState& g, int side, Ship s, int index, const char* reason,
            bool vorlaneRightOverlap) {
    g.Window.lbl2.Caption = reason;
    g.AnchorSet[side] = false;
    RepaintAttempt(g, side, index);
    g.Window.lbl2.Caption =
        vorlaneRightOverlap ? "You can't place your Vorlane because it is collided with another ship."
                            : InfoOf(s).Prompt;
}

// Moves the picture of the placed ship over its cells: the picture's edge
// on the anchor side lines up with the anchor cell's outer edge.
void PositionShipPicture(GameState& g, int side, Ship s, Direction d) {
    const bool vertical = d == Direction::Up || d == Direction::Down;
    ImageBox& box = (vertical ? VerticalPicture(g.Window, s)
                              : HorizontalPicture(g.Window, s))[side];
    const layout::Rect anchor = layout::CellRect(side, g.AnchorIndex);
    box.Left = d == Direction::Left ? anchor.Right() - box.Width : anchor.Left;
    box.Top = d == Direction::Up ? anchor.Bottom() - box.Height : anchor.Top;
    if (side == kHuman) box.Visible = true;
}

void Place(GameState& g, int side, Ship s, Direction d) {
    const ShipInfo& info = InfoOf(s);
    IntBoard& board = BoardOf(g, side);
    auto& cells = CellsOf(g, side);
    for (int k = 0; k < info.Length; ++k) {
        int row, column;
        CellK(g, d, k, row, column);
        board.Set(row, column, info.Code);
        cells[IndexOf(row, column)].Tag = info.Tag;
    }
    PositionShipPicture(g, side, s, d);
}

// The ship `side` places next, or false when its fleet is complete.
bool ShipToPlace(const GameState& g, int side, Ship& out) {
    for (const ShipInfo& info : Fleet) {
        if (PlacingFlag(g, info.ship, side)) {
            out = info.ship;
            return true;
        }
    }
    return false;
}

}  // namespace

ShipStepOutcome RunShipStep(GameState& g, int side, int index) {
    Ship s;
    if (!ShipToPlace(g, side, s)) return ShipStepOutcome::NothingToPlace;
    const ShipInfo& info = InfoOf(s);
    const IntBoard& board = BoardOf(g, side);

    if (side == kHuman) g.Window.imgWater[index].Picture = Picture::Smoke;
    g.Window.lbl2.Caption = "Pick The 'Direction'.";

    // The clicked cell itself must be free, on the first click and the second.
    if (board(g.ClickRow, g.ClickColumn) != 0) {
        Refuse(g, side, s, index, "Error.", false);
        return ShipStepOutcome::Refused;
    }
    const Direction d = g.AnchorSet[side] ? DirectionOf(g) : Direction::None;
    if (d == Direction::None) {
        TakeAnchor(g, side, index);
        return ShipStepOutcome::Anchored;
    }
    if (FallsOffBoard(g, d, info.Length)) {
        Refuse(g, side, s, index, "I Can't Let You Do That Sir.", false);
        return ShipStepOutcome::Refused;
    }
    if (Overlaps(g, board, d, info.Length)) {
        Refuse(g, side, s, index, "Error.", s == Ship::Vorlane && d == Direction::Right);
        return ShipStepOutcome::Refused;
    }
    Place(g, side, s, d);
    if (s == Ship::PatrolBoat) return ShipStepOutcome::FleetComplete;

    PlacingFlag(g, s)[side] = false;
    const Ship next = static_cast<Ship>(static_cast<int>(s) + 1);
    PlacingFlag(g, next)[side] = true;
    g.AnchorSet[side] = false;
    g.Window.lbl2.Caption = InfoOf(next).Prompt;
    RepaintAttempt(g, side, index);
    return ShipStepOutcome::Placed;
}

}  // namespace vorlane
