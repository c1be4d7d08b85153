#include "opponent/computer_placement.h"

#include "game/ship_step.h"
#include "game/status.h"
#include "game/turn_handover.h"
#include "opponent/levels.h"

namespace vorlane {
namespace {

// The direction cell: one of the anchor's four index neighbours. +1 from
// the right column wraps to the left column of the line below, -1 from the
// left column to the right column of the line above. A roll off the board
// rolls again.
void PickDirectionCell(GameState& g) {
    for (;;) {
        const int roll = static_cast<int>(static_cast<double>(g.random->Rnd()) * 1000 + 1);
        const int step = roll <= 250 ? 1 : roll <= 500 ? -1 : roll <= 750 ? 10 : -10;
        const int candidate = g.anchorCell + step;
        if (candidate >= 0 && candidate < kCells) {
            g.targetCell = static_cast<i16>(candidate);
            return;
        }
    }
}

bool ShipBeside(const GameState& g, int row, int column) {
    const Board& board = g.boards[kComputer];
    for (const Cell& c : {board(row + 1, column), board(row - 1, column), board(row, column + 1),
                          board(row, column - 1)}) {
        if (IsUnhitShip(c)) return true;
    }
    return false;
}

// End of the computer's placement: the battle opens with the human's turn.
void OpenBattle(GameState& g) {
    g.shipToPlace[kComputer].reset();
    g.timers[TimerId::ComputerPlacement].enabled = false;
    g.battleOn = true;
    g.placing = false;
    g.anchorSet[kComputer] = false;
    HandTurnTo(g, kHuman);
    g.prompt = {TextId::Battle};
}

}  // namespace

void PickRandomPlacementCell(GameState& g) {
    g.random->Randomize();
    if (!g.anchorSet[kComputer]) {
        g.targetCell = static_cast<i16>(RandomBelow(*g.random, kCells));
    } else {
        PickDirectionCell(g);
    }
    SetClickCell(g, g.targetCell);
}

void PickSpacedPlacementCell(GameState& g) {
    g.random->Randomize();
    if (!g.anchorSet[kComputer]) {
        do {
            g.targetCell = static_cast<i16>(RandomBelow(*g.random, kCells));
            SetClickCell(g, g.targetCell);
        } while (ShipBeside(g, g.clickRow, g.clickColumn));
    } else {
        PickDirectionCell(g);
    }
    SetClickCell(g, g.targetCell);
}

void ComputerPlacementTick(GameState& g) {
    if (const Level* level = LevelOf(g.level)) {
        level->placementPick(g);
    } else {
        g.requests.messageBoxes.push_back({{TextId::LevelIncorrect}, true});
    }
    if (g.computerTurn) {
        if (RunShipStep(g, kComputer, g.targetCell) == ShipStepOutcome::FleetComplete) {
            OpenBattle(g);
        }
    }
    ShowTurn(g);
}

}  // namespace vorlane
