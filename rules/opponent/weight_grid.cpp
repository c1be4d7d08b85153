#include "opponent/weight_grid.h"

#include "game/game_state.h"

namespace vorlane {
namespace {

// The scoring rules stand on board cells and reach two cells beyond them.
static_assert(WeightGrid::Holds(-2, -2) && WeightGrid::Holds(9 + 2, 9 + 2),
              "the grid must hold every element the scoring rules write");

bool IsHit(const GameState& g, int row, int column) {
    return g.Board1Text(row, column) == "Hit";
}

}  // namespace

void NeighbourRule(GameState& g, int row, int column) {
    if (!IsHit(g, row, column)) return;
    g.Weights.Add(row + 1, column, 100);
    g.Weights.Add(row - 1, column, 100);
    g.Weights.Add(row, column + 1, 100);
    g.Weights.Add(row, column - 1, 100);
}

void LineRule(GameState& g, int row, int column) {
    if (!IsHit(g, row, column)) return;
    if (IsHit(g, row, column + 1)) g.Weights.Add(row, column + 2, 100);
    if (IsHit(g, row, column - 1)) g.Weights.Add(row, column - 2, 100);
    if (IsHit(g, row + 1, column)) g.Weights.Add(row + 2, column, 100);
    if (IsHit(g, row - 1, column)) g.Weights.Add(row - 2, column, 100);
}

void SunkRule(GameState& g, int row, int column, int value) {
    const i16 c = g.Board1(row, column);
    if (c == code::DeadBoard1 || c == code::DeadBoard2) g.Weights.Set(row, column, value);
}

void HitRule(GameState& g, int row, int column) {
    if (g.Board1(row, column) == code::Hit) g.Weights.Set(row, column, 0);
}

void MissRule(GameState& g, int row, int column) {
    if (g.Board1(row, column) == code::Miss) g.Weights.Set(row, column, 0);
}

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

PlacementTest::PlacementTest(const GameState& g) {
    for (int row = 0; row < kBoardSide; ++row) {
        for (int column = 0; column < kBoardSide; ++column) {
            if (!BlocksPlacement(g.Board1(row, column))) continue;
            rows_[row] |= 1u << (column + kShift);
            columns_[column] |= 1u << (row + kShift);
        }
    }
}

bool LiveHitOnBoard1(const GameState& g) {
    for (int row = 0; row <= 9; ++row) {
        for (int column = 0; column <= 9; ++column) {
            if (g.Board1(row, column) == code::Hit) return true;
        }
    }
    return false;
}

bool AnyBoardCellWeighs(const WeightGrid& grid, int weight) {
    for (int row = 0; row <= 9; ++row) {
        for (int column = 0; column <= 9; ++column) {
            if (grid(row, column) == weight) return true;
        }
    }
    return false;
}

}  // namespace vorlane
