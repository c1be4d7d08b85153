#include "opponent/turn_bound.h"

#include <array>

namespace vorlane {
namespace {

bool TargetFiredAt(const GameState& g) {
    return IsFiredAt(g.boards[kHuman][g.targetCell]);
}

// The cells not yet fired at that carry the highest weight the level gave
// any of them (all of them when the level builds no grid); one of them goes
// into targetCell. Returns false when every cell has been fired at.
bool ReplacePick(GameState& g, const Level& level) {
    std::array<int, kCells> best{};
    int count = 0;
    int top = 0;
    for (int i = 0; i < kCells; ++i) {
        const int row = RowOf(i), column = ColumnOf(i);
        if (IsFiredAt(g.boards[kHuman](row, column))) continue;
        const int weight = level.weighsCells ? g.weights(row, column) : 0;
        if (count == 0 || weight > top) {
            top = weight;
            count = 0;
        }
        if (weight == top) best[count++] = i;
    }
    if (count == 0) return false;  // the battle is over anyway
    g.targetCell = static_cast<i16>(best[RandomBelow(*g.random, count)]);
    return true;
}

}  // namespace

void StartComputerTurn(GameState& g) { g.voidShotsInRow = 0; }

void CountShot(GameState& g, bool wasVoid) {
    g.voidShotsInRow = wasVoid ? g.voidShotsInRow + 1 : 0;
}

bool PickTarget(GameState& g, const Level& level) {
    level.firingPick(g);
    if (g.voidShotsInRow < kVoidShotLimit) return false;
    for (int picks = 1; picks < kPickLimit && TargetFiredAt(g); ++picks) level.firingPick(g);
    if (!TargetFiredAt(g) || !ReplacePick(g, level)) return false;
    ++g.turnBoundReplacements;
    return true;
}

}  // namespace vorlane
