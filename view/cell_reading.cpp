/*
 * Builds a cell's reading from the game state: the board's name, the cell's name and a state text.
 * The state names a ship only when ShipShown says the window shows it; a hit on a ship that is not
 * shown reads as a plain hit.
 */
#include "view/cell_reading.h"

#include "view/window_view.h"

namespace vorlane {
namespace {

Text StateOf(const GameState& g, int board, int index) {
    const Cell& cell = g.boards[board][index];
    const bool shipShown = cell.ship && ShipShown(g, board, *cell.ship);
    switch (cell.mark) {
        case Mark::Miss: return {TextId::CellMiss};
        case Mark::Hit:
        case Mark::Sunk: {
            if (!shipShown) return {TextId::CellHit};
            const ShipTexts& words = kShipTexts[*cell.ship];
            // The ship's own words: its sunk words when its fleet entry is sunk, otherwise its hit
            // words, whether the mark is Hit or Sunk.
            return {g.fleets[board][*cell.ship].sunk ? words.sunkWords : words.hitWords};
        }
        case Mark::Unfired: break;
    }
    // Only an unfired cell gets here; the anchor shows only on the human's board, and only once it
    // is set.
    if (board == kHuman && g.anchorSet[kHuman] && index == g.anchorCell) return {TextId::CellAnchor};
    return {shipShown ? kShipTexts[*cell.ship].name : TextId::CellWater};
}

}  // namespace

CellReading ReadCell(const GameState& g, int board, int index) {
    return {{BoardName(board)}, CellName(index), StateOf(g, board, index)};
}

TextId BoardName(int board) { return board == 0 ? TextId::YourBoard : TextId::ComputersBoard; }

int BoardInPlay(const GameState& g) {
    // battleOn is checked first, so it wins over placing.
    if (g.battleOn) return 1;
    if (g.placing && g.player1Turn) return 0;
    return -1;
}

}  // namespace vorlane
