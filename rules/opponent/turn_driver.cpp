#include "opponent/turn_driver.h"

#include "game/aim_ring.h"
#include "game/shot_step.h"
#include "opponent/levels.h"
#include "opponent/turn_bound.h"

namespace vorlane {
namespace {

// The level's targetMode rule; outside the six levels it is left alone.
void NoteForTargetMode(GameState& g, ShotResult result) {
    const Level* level = LevelOf(g.level);
    if (!level) return;
    const TargetModeRule& rule = level->shotRule;
    switch (result) {
        case ShotResult::Hit:
            if (rule.hitSets) g.targetMode = true;
            break;
        case ShotResult::Miss:
            if (rule.missClears) g.targetMode = false;
            break;
        case ShotResult::AtHit:
            if (rule.hitCellSets) g.targetMode = true;
            break;
        case ShotResult::AtSpent: break;
    }
}

// The computer fires at the human's board; a hit's explosion comes after the marks.
constexpr Shooter kComputerShooter{kComputer, kHuman, false, NoteForTargetMode};

}  // namespace

bool ComputerMayFire(const GameState& g) {
    return !g.placing && g.battleOn && g.computerTurn;
}

void FireAtTarget(GameState& g) {
    SetClickCell(g, g.targetCell);
    if (!ComputerMayFire(g)) return;
    const ShotResult result = ApplyShot(g, kComputerShooter, g.targetCell);
    CountShot(g, !IsFresh(result));
}

void TakeComputerShot(GameState& g) {
    if (!ComputerMayFire(g)) return;
    g.random->Randomize();
    const Level* level = LevelOf(g.level);
    if (!level) return;
    // The level's firing routine: its pick, then the shot step. Late in a
    // long run of void shots the pick is repeated, or at last replaced.
    PickTarget(g, *level);
    FireAtTarget(g);
}

void ComputerAttackTick(GameState& g) {
    g.random->Randomize();
    g.timers[TimerId::ComputerAttack].interval = RandomBelow(*g.random, 10) + 1;
    TakeComputerShot(g);
    AimRingAt(g, g.targetCell);
}

// The header of the computer's board names the level, and only its button
// is on: both follow from `level` (view/window_view.cpp).
void SelectLevel(GameState& g, int n) { g.level = n; }

}  // namespace vorlane
