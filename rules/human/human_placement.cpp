#include "human/human_placement.h"

#include "game/ship_step.h"
#include "game/status.h"
#include "game/turn_handover.h"

namespace vorlane {
namespace {

// After the human's fifth ship the computer places its fleet. The panel
// still shows the human's turn until the computer's first placement step.
void HandOverToComputerPlacement(GameState& g) {
    g.shipToPlace[kHuman].reset();
    ShowTurn(g);
    g.anchorSet[kHuman] = false;
    g.shipToPlace[kComputer] = Ship::Carrier;
    HandTurnTo(g, kComputer);
    g.prompt = {TextId::PlaceCarrier};
    g.timers[TimerId::ComputerPlacement].enabled = true;
}

}  // namespace

void PlayerCellReleased(GameState& g, int index) {
    if (index < 0 || index >= kCells) return;
    g.random->Randomize();
    SetClickCell(g, index);
    if (!(g.placing && g.player1Turn)) return;
    if (RunShipStep(g, kHuman, index) == ShipStepOutcome::FleetComplete) HandOverToComputerPlacement(g);
}

void TakeBackAnchor(GameState& g) {
    if (!HumanPlacing(g) || !g.anchorSet[kHuman]) return;
    g.anchorSet[kHuman] = false;
    g.prompt = {kShipTexts[*g.shipToPlace[kHuman]].placePrompt};
}

void PlayerCellRightReleased(GameState& g, int index) {
    if (HumanPlacing(g) && g.anchorSet[kHuman]) {
        TakeBackAnchor(g);
    } else {
        PlayerCellReleased(g, index);
    }
}

bool HumanPlacing(const GameState& g) { return g.placing && g.player1Turn && g.shipToPlace[kHuman].has_value(); }

}  // namespace vorlane
