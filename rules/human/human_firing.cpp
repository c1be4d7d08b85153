#include "human/human_firing.h"

#include "game/shot_step.h"

namespace vorlane {
namespace {

// The human fires at board 2; a hit's explosion comes before the marks.
constexpr Shooter kHumanShooter{kComputer, "P1", true, nullptr};

}  // namespace

void imgWater2_MouseUp(GameState& g, int Index) {
    if (Index < 0 || Index >= kCells) return;
    g.Random->Randomize();
    SetClickCell(g, Index);
    if (g.PlacementPhase || !g.BattleOn || !g.Player1Turn) return;
    ApplyShot(g, kHumanShooter, Index);
}

}  // namespace vorlane
