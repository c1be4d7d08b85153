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
int PickDirectionCell(GameState& g) {
    for (;;) {
        const int roll = static_cast<int>(static_cast<double>(g.random->Rnd()) * 1000 + 1);
        const int step = roll <= 250 ? 1 : roll <= 500 ? -1 : roll <= 750 ? 10 : -10;
        const int candidate = g.anchorCell + step;
        if (candidate >= 0 && candidate < kCells) return candidate;
    }
}

bool ShipBeside(const GameState& g, int side, int index) {
    const Board& board = g.boards[side];
    const int row = RowOf(index), column = ColumnOf(index);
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

int PickRandomPlacementCell(GameState& g, int side) {
    g.random->Randomize();
    if (g.anchorSet[side]) return PickDirectionCell(g);
    return RandomBelow(*g.random, kCells);
}

int PickSpacedPlacementCell(GameState& g, int side) {
    g.random->Randomize();
    if (g.anchorSet[side]) return PickDirectionCell(g);
    int anchor;
    do {
        anchor = RandomBelow(*g.random, kCells);
    } while (ShipBeside(g, side, anchor));
    return anchor;
}

void ComputerPlacementTick(GameState& g) {
    if (const Level* level = LevelOf(g.level)) {
        g.targetCell = static_cast<i16>(level->placementPick(g, kComputer));
        SetClickCell(g, g.targetCell);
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
