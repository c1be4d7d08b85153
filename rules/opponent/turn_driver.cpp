#include "opponent/turn_driver.h"

#include "game/shot_step.h"
#include "opponent/levels.h"
#include "opponent/turn_bound.h"
#include "view/reticle.h"

namespace vorlane {
namespace {

// The level's TargetMode rule; outside the six levels it is left alone.
void NoteForTargetMode(GameState& g, ShotResult result) {
    const Level* level = LevelOf(g.AILevel);
    if (!level) return;
    const TargetModeRule& rule = level->ShotRule;
    switch (result) {
        case ShotResult::Hit:
            if (rule.HitSets) g.TargetMode = true;
            break;
        case ShotResult::Miss:
            if (rule.MissClears) g.TargetMode = false;
            break;
        case ShotResult::AtHit:
            if (rule.HitCellSets) g.TargetMode = true;
            break;
        case ShotResult::AtSpent: break;
    }
}

// The computer fires at board 1; a hit's explosion comes after the marks.
constexpr Shooter kComputerShooter{kHuman, "P2", false, NoteForTargetMode};

}  // namespace

bool ComputerMayFire(const GameState& g) {
    return !g.PlacementPhase && g.BattleOn && g.ComputerTurn;
}

void FireAtTarget(GameState& g) {
    SetClickCell(g, g.TargetIndex);
    if (!ComputerMayFire(g)) return;
    const ShotResult result = ApplyShot(g, kComputerShooter, g.TargetIndex);
    CountShot(g, !IsFresh(result));
}

void TakeComputerShot(GameState& g) {
    if (!ComputerMayFire(g)) return;
    g.Random->Randomize();
    const Level* level = LevelOf(g.AILevel);
    if (!level) return;
    // The level's firing routine: its pick, then the shot step. Late in a
    // long run of void shots the pick is repeated, or at last replaced.
    PickTarget(g, *level);
    FireAtTarget(g);
}

void tmrAIAttack_Timer(GameState& g) {
    g.Random->Randomize();
    g.Window.Pointer = MousePointer::Hourglass;
    g.Window.tmrAIAttack.Interval = RandomBelow(*g.Random, 10) + 1;
    TakeComputerShot(g);
    g.Window.Pointer = MousePointer::Default;
    AimReticle(g, g.TargetIndex);
}

void SelectDifficulty(GameState& g, int n) {
    OptionButton& button = g.Window.optAI[n - 1];
    button.Value = true;
    g.Window.lblP2Area.Caption = "P2 (" + button.Caption + ")";
    g.AILevel = static_cast<i16>(n);
    for (int other = 1; other <= kLevelCount; ++other) {
        if (other != n) g.Window.optAI[other - 1].Value = false;
    }
}

void optAI1_Click(GameState& g) { SelectDifficulty(g, 1); }
void optAI2_Click(GameState& g) { SelectDifficulty(g, 2); }
void optAI3_Click(GameState& g) { SelectDifficulty(g, 3); }
void optAI4_Click(GameState& g) { SelectDifficulty(g, 4); }
void optAI5_Click(GameState& g) { SelectDifficulty(g, 5); }
void optAI6_Click(GameState& g) { SelectDifficulty(g, 6); }

}  // namespace vorlane
