#include "game/ship_step.h"

namespace vorlane {
namespace {

// The heading of the click from the anchor: rows decide first; columns
// count only on the anchor's own row. Nothing for the anchor itself.
std::optional<Heading> HeadingOf(const GameState& g) {
    if (g.clickRow > g.anchorRow) return Heading::Up;
    if (g.clickRow < g.anchorRow) return Heading::Down;
    if (g.clickColumn > g.anchorColumn) return Heading::Right;
    if (g.clickColumn < g.anchorColumn) return Heading::Left;
    return std::nullopt;
}

// Row and column of the ship's cell k, counted from the anchor.
void CellK(const GameState& g, Heading h, int k, int& row, int& column) {
    row = g.anchorRow;
    column = g.anchorColumn;
    switch (h) {
        case Heading::Up: row += k; break;
        case Heading::Down: row -= k; break;
        case Heading::Right: column += k; break;
        case Heading::Left: column -= k; break;
    }
}

bool FallsOffBoard(const GameState& g, Heading h, int length) {
    const int reach = length - 1;
    switch (h) {
        case Heading::Up: return g.anchorRow + reach > 9;
        case Heading::Down: return g.anchorRow - reach < 0;
        case Heading::Right: return g.anchorColumn + reach > 9;
        case Heading::Left: return g.anchorColumn - reach < 0;
    }
    return false;
}

bool Overlaps(const GameState& g, const Board& board, Heading h, int length) {
    for (int k = 0; k < length; ++k) {
        int row, column;
        CellK(g, h, k, row, column);
        if (!IsOpenWater(board(row, column))) return true;
    }
    return false;
}

void TakeAnchor(GameState& g, int side, int index) {
    g.anchorSet[side] = true;
    g.anchorRow = g.clickRow;
    g.anchorColumn = g.clickColumn;
    g.anchorCell = static_cast<i16>(index);
}

// The refusal's own words ("Error.", "I Can't Let You Do That Sir.") are
// replaced at once by the prompt for the same ship, as the original design
// does: a player never sees them. A Vorlane refused to the right for an
// overlap gets its own message.
void Refuse(GameState& g, int side, Ship s, bool vorlaneRightOverlap) {
    g.anchorSet[side] = false;
    g.prompt = {vorlaneRightOverlap ? TextId::VorlaneCollided : kShipTexts[s].placePrompt};
}

void Place(GameState& g, int side, Ship s, Heading h) {
    Board& board = g.boards[side];
    for (int k = 0; k < LengthOf(s); ++k) {
        int row, column;
        CellK(g, h, k, row, column);
        board.Set(row, column, Cell{s, Mark::Unfired});
    }
    g.fleets[side][s].placement = ShipPlacement{g.anchorCell, h};
}

}  // namespace

ShipStepOutcome RunShipStep(GameState& g, int side, int index) {
    if (!g.shipToPlace[side]) return ShipStepOutcome::NothingToPlace;
    const Ship s = *g.shipToPlace[side];
    const Board& board = g.boards[side];
    g.prompt = {TextId::PickDirection};

    // The clicked cell itself must be free, on the first click and the second.
    if (!IsOpenWater(board(g.clickRow, g.clickColumn))) {
        Refuse(g, side, s, false);
        return ShipStepOutcome::Refused;
    }
    const std::optional<Heading> h = g.anchorSet[side] ? HeadingOf(g) : std::nullopt;
    if (!h) {
        TakeAnchor(g, side, index);
        return ShipStepOutcome::Anchored;
    }
    if (FallsOffBoard(g, *h, LengthOf(s))) {
        Refuse(g, side, s, false);
        return ShipStepOutcome::Refused;
    }
    if (Overlaps(g, board, *h, LengthOf(s))) {
        Refuse(g, side, s, s == Ship::Vorlane && *h == Heading::Right);
        return ShipStepOutcome::Refused;
    }
    Place(g, side, s, *h);
    if (s == Ship::PatrolBoat) return ShipStepOutcome::FleetComplete;

    g.shipToPlace[side] = NextShip(s);
    g.anchorSet[side] = false;
    g.prompt = {kShipTexts[NextShip(s)].placePrompt};
    return ShipStepOutcome::Placed;
}

}  // namespace vorlane
