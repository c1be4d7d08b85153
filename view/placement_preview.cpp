/*
 * Builds what a click on the human's board would do during placement. With no anchor set it
 * previews the anchor on one cell. With an anchor set it previews the ship that ShipToward lays
 * toward a neighbouring pointed cell. Each preview gets an outline in twips, and a ship preview
 * also gets words for a screen reader.
 */
#include "view/placement_preview.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "human/human_placement.h"

namespace vorlane {
namespace {

// Only the four side neighbours are a distance of exactly 1 away; diagonal cells and the anchor's
// own cell (distance 0) are not next to it.
bool NextTo(int a, int b) { return std::abs(RowOf(a) - RowOf(b)) + std::abs(ColumnOf(a) - ColumnOf(b)) == 1; }

layout::Rect Around(const std::vector<int>& cells) {
    // Starting from the extremes lets the first cell's rectangle set all four bounds.
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (int i : cells) {
        const layout::Rect r = layout::CellRect(kHuman, i);
        left = std::min(left, r.Left);
        top = std::min(top, r.Top);
        right = std::max(right, r.Right());
        bottom = std::max(bottom, r.Bottom());
    }
    return {left, top, right - left, bottom - top};
}

}  // namespace

std::optional<PlacementPreview> PreviewOf(const GameState& g, int pointed) {
    if (!HumanPlacing(g) || pointed < 0 || pointed >= kCells) return std::nullopt;
    PlacementPreview p;
    p.pointedCell = pointed;
    p.ship = *g.shipToPlace[kHuman];
    if (!g.anchorSet[kHuman]) {
        // The ship step refuses an anchor on a cell that is not open water.
        const Cell& cell = g.boards[kHuman][pointed];
        p.cells = {pointed};
        // Only the anchor's own cell is checked here; the direction is not known yet.
        if (!IsOpenWater(cell)) {
            p.fit = ShipFit::Crosses;
            p.crossed = cell.ship;
        }
    } else {
        // This also turns away pointing at the anchor itself, as its distance is 0.
        if (!NextTo(g.anchorCell, pointed)) return std::nullopt;
        const std::optional<ShipLay> lay = ShipToward(g, kHuman, RowOf(pointed), ColumnOf(pointed));
        if (!lay) return std::nullopt;
        p.shows = PlacementPreview::Shows::Ship;
        p.cells.assign(lay->OnBoard().begin(), lay->OnBoard().end());
        p.fit = lay->fit;
        p.crossed = lay->crossed;
    }
    p.outline = Around(p.cells);
    return p;
}

std::optional<Text> PreviewWords(const PlacementPreview& p) {
    if (p.shows != PlacementPreview::Shows::Ship) return std::nullopt;
    const TextId ship = kShipTexts[p.ship].name;
    // The first and last covered cells are the ends the words name, such as E6 and E10.
    const std::string from = CellName(p.cells.front()), to = CellName(p.cells.back());
    switch (p.fit) {
        case ShipFit::Fits: return Text{TextId::PreviewFits, {ship, from, to}};
        case ShipFit::LeavesBoard: return Text{TextId::PreviewLeavesBoard, {ship, from}};
        // A crossing leaves the switch and goes on to the check below rather than returning here.
        case ShipFit::Crosses: break;
    }
    // During the placement no cell is fired at: what a ship crosses is a ship.
    if (!p.crossed) return std::nullopt;
    return Text{TextId::PreviewCrosses, {ship, from, to, kShipTexts[*p.crossed].name}};
}

}  // namespace vorlane
