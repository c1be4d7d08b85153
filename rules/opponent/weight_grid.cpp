/*
 * Builds and reads the opponent's weight grid from the marks on the human's board. The additive
 * rules (NeighbourRule, LineRule) add 100 around hits and may write up to two cells past the
 * board, which the grid's margin holds. The setting rules then overwrite single cells. A caller
 * that runs ScoreAroundHits before ApplySettingRules therefore ends with 0 on every hit and miss,
 * and `sunkValue` on every sunk cell, whatever was added there.
 */
#include "opponent/weight_grid.h"

#include "game/game_state.h"

namespace vorlane {
namespace {

// The scoring rules stand on board cells and reach two cells beyond them.
static_assert(WeightGrid::Holds(-2, -2) && WeightGrid::Holds(9 + 2, 9 + 2),
              "the grid must hold every element the scoring rules write");

const Board& HumanBoard(const GameState& g) { return g.boards[kHuman]; }

bool IsHit(const GameState& g, int row, int column) {
    return HumanBoard(g)(row, column).mark == Mark::Hit;
}

}  // namespace

void NeighbourRule(GameState& g, int row, int column) {
    if (!IsHit(g, row, column)) return;
    g.weights.Add(row + 1, column, 100);
    g.weights.Add(row - 1, column, 100);
    g.weights.Add(row, column + 1, 100);
    g.weights.Add(row, column - 1, 100);
}

// Example: with hits at (4,4) and (4,5), standing on (4,4) adds 100 to (4,6), and standing on
// (4,5) adds 100 to (4,3).
void LineRule(GameState& g, int row, int column) {
    if (!IsHit(g, row, column)) return;
    if (IsHit(g, row, column + 1)) g.weights.Add(row, column + 2, 100);
    if (IsHit(g, row, column - 1)) g.weights.Add(row, column - 2, 100);
    if (IsHit(g, row + 1, column)) g.weights.Add(row + 2, column, 100);
    if (IsHit(g, row - 1, column)) g.weights.Add(row - 2, column, 100);
}

void SunkRule(GameState& g, int row, int column, int value) {
    if (HumanBoard(g)(row, column).mark == Mark::Sunk) g.weights.Set(row, column, value);
}

void HitRule(GameState& g, int row, int column) {
    if (IsHit(g, row, column)) g.weights.Set(row, column, 0);
}

void MissRule(GameState& g, int row, int column) {
    if (HumanBoard(g)(row, column).mark == Mark::Miss) g.weights.Set(row, column, 0);
}

// These rules set rather than add, so whatever an earlier additive pass wrote on a fired cell is
// replaced here.
void ApplySettingRules(GameState& g, int sunkValue) {
    for (int row = 0; row <= 9; ++row) {
        for (int column = 0; column <= 9; ++column) {
            SunkRule(g, row, column, sunkValue);
            HitRule(g, row, column);
            MissRule(g, row, column);
        }
    }
}

void ScoreAroundHits(GameState& g) {
    for (int row = 9; row >= 0; --row) {
        for (int column = 0; column <= 9; ++column) {
            NeighbourRule(g, row, column);
            LineRule(g, row, column);
        }
    }
}

// Each blocking cell sets bit index+kShift in its row's and its column's line, so a span may start
// before the board without a negative shift.
PlacementTest::PlacementTest(const GameState& g) {
    for (int row = 0; row < kBoardSide; ++row) {
        for (int column = 0; column < kBoardSide; ++column) {
            if (!BlocksPlacement(HumanBoard(g)(row, column))) continue;
            rows_[row] |= 1u << (column + kShift);
            columns_[column] |= 1u << (row + kShift);
        }
    }
}

bool LiveHitOnHumanBoard(const GameState& g) {
    for (int row = 0; row <= 9; ++row) {
        for (int column = 0; column <= 9; ++column) {
            if (IsHit(g, row, column)) return true;
        }
    }
    return false;
}

// Only rows and columns 0 to 9 are compared; the margin's cells are never looked at.
bool AnyBoardCellWeighs(const WeightGrid& grid, int weight) {
    for (int row = 0; row <= 9; ++row) {
        for (int column = 0; column <= 9; ++column) {
            if (grid(row, column) == weight) return true;
        }
    }
    return false;
}

}  // namespace vorlane
