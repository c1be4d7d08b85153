#include "human/human_firing.h"

#include "game/shot_step.h"
#include "opponent/turn_bound.h"

namespace vorlane {
namespace {

// The human fires at board 2; a hit's explosion comes before the marks.
constexpr Shooter kHumanShooter{kComputer, "P1", true, HandOverToComputer, nullptr};

}  // namespace

void HandOverToComputer(GameState& g) {
    g.Window.lbl1.Caption = "AI's Turn";
    GiveTurnTo(g, kComputer);
    g.Window.tmrAIAttack.Enabled = true;
    StartComputerTurn(g);
}

void imgWater2_MouseUp(GameState& g, int Index) {
    if (Index < 0 || Index >= kCells) return;
    g.Random->Randomize();
    SetClickCell(g, Index);
    if (g.PlacementPhase || !g.BattleOn || !g.Player1Turn) return;
    ApplyShot(g, kHumanShooter, Index);
}

}  // namespace vorlane
