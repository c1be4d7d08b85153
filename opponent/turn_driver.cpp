/*
 * Runs the computer's battle turn. Each attack-timer tick lets the level pick TargetIndex, lets
 * the turn bound replace a late repeat pick, and fires through FireAtTarget. That call marks board
 * 1, counts void shots, moves the anchor, logs the shot, and checks sinking and game over. The
 * option handlers set the level.
 */
#include "opponent/turn_driver.h"

#include "game/game_over.h"
#include "game/sinking.h"
#include "opponent/levels.h"
#include "opponent/turn_bound.h"
#include "ui/reticle.h"
#include "ui/sound_requests.h"
#include "ui/status_display.h"

namespace vorlane {
namespace {

// Outside the six levels the shot step leaves TargetMode alone.
TargetModeRule RuleOf(int level) {
    const Level* l = LevelOf(level);
    return l ? l->ShotRule : TargetModeRule{false, false, false};
}

void HandBackToHuman(GameState& g) {
    g.Window.lbl1.Caption = "Player 1's Turn";
    GiveTurnTo(g, kHuman);
    g.Window.tmrAIAttack.Enabled = false;
}

bool ComputerMayFire(const GameState& g) {
    return !g.PlacementPhase && g.BattleOn && g.ComputerTurn;
}

}  // namespace

void FireAtTarget(GameState& g) {
    // Outside the computer's battle turn, only the click cell follows TargetIndex.
    if (!ComputerMayFire(g)) {
        SetClickCell(g, g.TargetIndex);
        return;
    }
    SetClickCell(g, g.TargetIndex);
    g.Side = kHuman;

    const TargetModeRule rule = RuleOf(g.AILevel);
    // c is read before any mark changes, so the branches and CountShot see the cell as it was.
    const i16 c = g.Board1(g.ClickRow, g.ClickColumn);
    // A ship cell or open water is a fresh shot: it is marked and the turn goes back to the human.
    // Any other code leaves the turn and the running timer with the computer.
    if (IsShipCode(c)) {
        g.Window.imgWater[g.TargetIndex].Picture = Picture::FGHit;
        --Health(g, ShipOfCode(c))[kHuman];
        g.Board1.Set(g.ClickRow, g.ClickColumn, code::Hit);
        if (rule.HitSets) g.TargetMode = true;
        PlayExplosionSound(g);
        HandBackToHuman(g);
    } else if (c == code::Water) {
        g.Window.imgWater[g.TargetIndex].Picture = Picture::FGMiss;
        HandBackToHuman(g);
        g.Board1.Set(g.ClickRow, g.ClickColumn, code::Miss);
        if (rule.MissClears) g.TargetMode = false;
    } else if (c == code::Hit) {
        if (rule.HitCellSets) g.TargetMode = true;
    }
    // A fresh shot resets the run of void shots, and a repeat extends it; ApplyTurnBound reads
    // that run.
    CountShot(g, IsFiredAt(c));

    g.AnchorRow = g.ClickRow;
    g.AnchorColumn = g.ClickColumn;
    g.AnchorIndex = g.TargetIndex;
    // Only a fresh shot has handed the turn back, so only fresh shots reach the log.
    if (g.Player1Turn) {
        g.Window.txtMoved2 += ": 'P2' :: " + g.CellName(g.ClickRow, g.ClickColumn) + " :: :\r\n";
    }
    CheckSunkShips(g);
    ShowTurn(g);
    CheckGameOver(g);
}

void TakeComputerShot(GameState& g) {
    if (!ComputerMayFire(g)) return;
    g.Random->Randomize();
    const Level* level = LevelOf(g.AILevel);
    if (!level) return;
    // The level's firing routine: its pick, then the shot step. Late in a
    // long run of void shots the pick may be replaced first.
    level->FiringPick(g);
    ApplyTurnBound(g, *level);
    FireAtTarget(g);
}

void tmrAIAttack_Timer(GameState& g) {
    g.Random->Randomize();
    g.Window.Pointer = MousePointer::Hourglass;
    // RandomBelow(10) + 1 sets the next interval between 1 and 10.
    g.Window.tmrAIAttack.Interval = RandomBelow(*g.Random, 10) + 1;
    TakeComputerShot(g);
    g.Window.Pointer = MousePointer::Default;
    AimReticle(g, g.TargetIndex);
}

void SelectDifficulty(GameState& g, int n) {
    // n must be 1 to 6, because it indexes optAI from 0; the loop clears every other button.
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
