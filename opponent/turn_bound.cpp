#include "opponent/turn_bound.h"

#include <array>

namespace vorlane {

void StartComputerTurn(GameState& g) { g.VoidShotsInRow = 0; }

void CountShot(GameState& g, bool wasVoid) {
    g.VoidShotsInRow = wasVoid ? g.VoidShotsInRow + 1 : 0;
}

bool ApplyTurnBound(GameState& g, const Level& level) {
    if (g.VoidShotsInRow < kVoidShotLimit) return false;
    if (!IsFiredAt(g.Board1(RowOf(g.TargetIndex), ColumnOf(g.TargetIndex)))) return false;

    // The cells not yet fired at that carry the highest weight the level
    // gave any of them (all of them when the level built no grid).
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
    if (count == 0) return false;  // every cell fired at: the battle is over anyway
    g.TargetIndex = static_cast<i16>(best[RandomBelow(*g.Random, count)]);
    ++g.TurnBoundReplacements;
    return true;
}

}  // namespace vorlane
