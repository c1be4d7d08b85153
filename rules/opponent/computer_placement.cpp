#include "opponent/computer_placement.h"

#include "game/ship_step.h"
#include "game/turn_handover.h"
#include "opponent/levels.h"
#include "view/status_display.h"

namespace vorlane {
namespace {

// The direction cell: one of the anchor's four index neighbours. +1 from
// the right column wraps to the left column of the line below, -1 from the
// left column to the right column of the line above. A roll off the board
// repaints the anchor cell of board 2 with its plain picture.
void PickDirectionCell(GameState& g) {
    for (;;) {
        const int roll = static_cast<int>(static_cast<double>(g.Random->Rnd()) * 1000 + 1);
        const int step = roll <= 250 ? 1 : roll <= 500 ? -1 : roll <= 750 ? 10 : -10;
        const int candidate = g.AnchorIndex + step;
        if (candidate >= 0 && candidate < kCells) {
            g.TargetIndex = static_cast<i16>(candidate);
            return;
        }
        g.Window.imgWater2[g.AnchorIndex].Picture = Picture::Grid2;
    }
}

bool ShipBeside(const GameState& g, int row, int column) {
    for (const int v : {g.Board2(row + 1, column), g.Board2(row - 1, column),
                        g.Board2(row, column + 1), g.Board2(row, column - 1)}) {
        if (IsShipCode(v)) return true;
    }
    return false;
}

// End of the computer's placement: the battle opens with the human's turn.
void OpenBattle(GameState& g) {
    g.PlacingPatrolBoat[kComputer] = false;
    g.Window.tmrAIPlacement.Enabled = false;
    g.BattleOn = true;
    g.PlacementPhase = false;
    g.AnchorSet[kComputer] = false;
    HandTurnTo(g, kHuman);
    g.Window.lbl2.Caption = "Battle!";
}

}  // namespace

void PickRandomPlacementCell(GameState& g) {
    g.Random->Randomize();
    if (!g.AnchorSet[kComputer]) {
        g.TargetIndex = static_cast<i16>(RandomBelow(*g.Random, kCells));
    } else {
        PickDirectionCell(g);
    }
    SetClickCell(g, g.TargetIndex);
}

void PickSpacedPlacementCell(GameState& g) {
    g.Random->Randomize();
    if (!g.AnchorSet[kComputer]) {
        do {
            g.TargetIndex = static_cast<i16>(RandomBelow(*g.Random, kCells));
            SetClickCell(g, g.TargetIndex);
        } while (ShipBeside(g, g.ClickRow, g.ClickColumn));
    } else {
        PickDirectionCell(g);
    }
    SetClickCell(g, g.TargetIndex);
}

void ComputerPlacementStep(GameState& g) {
    if (const Level* level = LevelOf(g.AILevel)) {
        level->PlacementPick(g);
    } else {
        g.Window.MessageBoxes.push_back({"AI Difficulty Incorrect.", true});
    }
    if (g.ComputerTurn) {
        if (RunShipStep(g, kComputer, g.TargetIndex) == ShipStepOutcome::FleetComplete) {
            OpenBattle(g);
        }
    }
    ShowTurn(g);
}

void tmrAIPlacement_Timer(GameState& g) {
    g.Window.Pointer = MousePointer::Hourglass;
    ComputerPlacementStep(g);
    g.Window.Pointer = MousePointer::Default;
}

}  // namespace vorlane
