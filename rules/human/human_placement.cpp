#include "human/human_placement.h"

#include "game/ship_step.h"
#include "game/turn_handover.h"
#include "view/status_display.h"

namespace vorlane {
namespace {

// After the human's fifth ship the computer places its fleet.
void HandOverToComputerPlacement(GameState& g, int index) {
    WindowModel& w = g.Window;
    g.PlacingPatrolBoat[kHuman] = false;
    ShowTurn(g);
    g.AnchorSet[kHuman] = false;
    g.PlacingCarrier[kComputer] = true;
    HandTurnTo(g, kComputer);
    w.lbl2.Caption = "Place Your 'Carrier'.";
    w.imgWater[index].Picture = Picture::Grid;
    w.imgWater[g.AnchorIndex].Picture = Picture::Grid;
    w.tmrAIPlacement.Enabled = true;
}

}  // namespace

void imgWater_MouseUp(GameState& g, int Index) {
    if (Index < 0 || Index >= kCells) return;
    g.Random->Randomize();
    SetClickCell(g, Index);
    if (!(g.PlacementPhase && g.Player1Turn)) return;
    if (RunShipStep(g, kHuman, Index) == ShipStepOutcome::FleetComplete) {
        HandOverToComputerPlacement(g, Index);
    }
}

}  // namespace vorlane
