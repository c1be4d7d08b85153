#include "opponent/turn_bound.h"

#include <array>

namespace vorlane {
namespace {

bool TargetFiredAt(const GameState& g) {
    return IsFiredAt(g.Board1(RowOf(g.TargetIndex), ColumnOf(g.TargetIndex)));
}

// The cells not yet fired at that carry the highest weight the level gave
// any of them (all of them when the level builds no grid); one of them goes
// into TargetIndex. Returns false when every cell has been fired at.
bool ReplacePick(GameState& g, const Level& level) {
    std::array<int, kCells> best{};
    int count = 0;
    int top = 0;
    for (int i = 0; i < kCells; ++i) {
        const int row = RowOf(i), column = ColumnOf(i);
        if (IsFiredAt(g.Board1(row, column))) continue;
        const int weight = level.WeighsCells ? g.Weights(row, column) : 0;
        if (count == 0 || weight > top) {
            top = weight;
            count = 0;
        }
        if (weight == top) best[count++] = i;
    }
    if (count == 0) return false;  // the battle is over anyway
    g.TargetIndex = static_cast<i16>(best[RandomBelow(*g.Random, count)]);
    return true;
}

}  // namespace

void StartComputerTurn(GameState& g) { g.VoidShotsInRow = 0; }

void CountShot(GameState& g, bool wasVoid) {
    g.VoidShotsInRow = wasVoid ? g.VoidShotsInRow + 1 : 0;
}

bool PickTarget(GameState& g, const Level& level) {
    level.FiringPick(g);
    if (g.VoidShotsInRow < kVoidShotLimit) return false;
    for (int picks = 1; picks < kPickLimit && TargetFiredAt(g); ++picks) level.FiringPick(g);
    if (!TargetFiredAt(g) || !ReplacePick(g, level)) return false;
    ++g.TurnBoundReplacements;
    return true;
}

}  // namespace vorlane
