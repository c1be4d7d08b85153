/*
 * Works out where a ship would lie without changing the board. HeadingToward turns an anchor and a
 * target cell into a heading; LayShip walks the ship's cells from the anchor, collecting those on
 * the board and the reason it would be refused; ShipToward joins both for a side's pending ship
 * and anchor.
 */
#include "game/ship_lay.h"

namespace vorlane {

std::optional<Heading> HeadingToward(int anchorRow, int anchorColumn, int row, int column) {
    // A higher row counts as Up, matching LayShip's row step of +1 for Up.
    if (row > anchorRow) return Heading::Up;
    if (row < anchorRow) return Heading::Down;
    if (column > anchorColumn) return Heading::Right;
    if (column < anchorColumn) return Heading::Left;
    return std::nullopt;
}

ShipLay LayShip(const Board& board, Ship s, int anchorCell, Heading h) {
    ShipLay lay;
    lay.ship = s;
    lay.placement = {anchorCell, h};
    const int rowStep = h == Heading::Up ? 1 : h == Heading::Down ? -1 : 0;
    const int columnStep = h == Heading::Right ? 1 : h == Heading::Left ? -1 : 0;
    for (int k = 0; k < LengthOf(s); ++k) {
        const int row = RowOf(anchorCell) + k * rowStep;
        const int column = ColumnOf(anchorCell) + k * columnStep;
        // Leaving the board overrides an earlier crossing: crossed is cleared, and no later cell
        // can set Crosses, since that check needs fit still Fits.
        if (!InBoard(row, column)) {
            lay.fit = ShipFit::LeavesBoard;
            lay.crossed.reset();
            continue;
        }
        lay.cells[lay.cellsOnBoard++] = IndexOf(row, column);
        const Cell& cell = board(row, column);
        // Only the first cell that is not open water is recorded; e.g. a Carrier whose second and
        // fourth cells hold ships records the ship on the second.
        if (lay.fit == ShipFit::Fits && !IsOpenWater(cell)) {
            lay.fit = ShipFit::Crosses;
            lay.crossed = cell.ship;
        }
    }
    return lay;
}

std::optional<ShipLay> ShipToward(const GameState& g, int side, int row, int column) {
    if (!g.shipToPlace[side] || !g.anchorSet[side]) return std::nullopt;
    const std::optional<Heading> h = HeadingToward(g.anchorRow, g.anchorColumn, row, column);
    if (!h) return std::nullopt;
    // The anchor's row, column and cell are single fields shared by both sides; only the anchorSet
    // flag is kept per side.
    return LayShip(g.boards[side], *g.shipToPlace[side], g.anchorCell, *h);
}

}  // namespace vorlane
