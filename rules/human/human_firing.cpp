#include "human/human_firing.h"

#include "game/shot_step.h"

namespace vorlane {
namespace {

// The human fires at the computer's board; a hit's explosion comes before the marks.
constexpr Shooter kHumanShooter{kHuman, kComputer, true, nullptr};

}  // namespace

void ComputerCellReleased(GameState& g, int index) {
    if (index < 0 || index >= kCells) return;
    g.random->Randomize();
    SetClickCell(g, index);
    if (g.placing || !g.battleOn || !g.player1Turn) return;
    ApplyShot(g, kHumanShooter, index);
}

}  // namespace vorlane
