#include "game/ship_step.h"

#include "game/ship_lay.h"

namespace vorlane {
namespace {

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

void Place(GameState& g, int side, const ShipLay& lay) {
    for (int index : lay.OnBoard()) g.boards[side].Set(RowOf(index), ColumnOf(index), Cell{lay.ship, Mark::Unfired});
    g.fleets[side][lay.ship].placement = lay.placement;
}

}  // namespace

ShipStepOutcome RunShipStep(GameState& g, int side, int index) {
    if (!g.shipToPlace[side]) return ShipStepOutcome::NothingToPlace;
    const Ship s = *g.shipToPlace[side];
    g.prompt = {TextId::PickDirection};

    // The clicked cell itself must be free, on the first click and the second.
    if (!IsOpenWater(g.boards[side](g.clickRow, g.clickColumn))) {
        Refuse(g, side, s, false);
        return ShipStepOutcome::Refused;
    }
    const std::optional<ShipLay> lay = ShipToward(g, side, g.clickRow, g.clickColumn);
    if (!lay) {
        TakeAnchor(g, side, index);
        return ShipStepOutcome::Anchored;
    }
    switch (lay->fit) {
        case ShipFit::LeavesBoard: Refuse(g, side, s, false); return ShipStepOutcome::Refused;
        case ShipFit::Crosses:
            Refuse(g, side, s, s == Ship::Vorlane && lay->placement.heading == Heading::Right);
            return ShipStepOutcome::Refused;
        case ShipFit::Fits: break;
    }
    Place(g, side, *lay);
    if (s == Ship::PatrolBoat) return ShipStepOutcome::FleetComplete;

    g.shipToPlace[side] = NextShip(s);
    g.anchorSet[side] = false;
    g.prompt = {kShipTexts[NextShip(s)].placePrompt};
    return ShipStepOutcome::Placed;
}

}  // namespace vorlane
