// Levels 3 and 4: target fire around the hits, switched on by a hit or by
// a cell of exactly 100 left in the grid of the previous tick.
#include "opponent/normal_and_hard.h"

#include "opponent/weighted_search.h"

namespace vorlane {
namespace {

// Decides the mode from the previous grid, rebuilds the grid, and in target
// mode searches it from `top` down to `bottom`. Returns whether it found a cell.
bool SearchAroundHits(GameState& g, int top, int bottom) {
    if (AnyBoardCellWeighs(g.weights, 100)) g.targetMode = true;
    g.weights.Clear();
    if (!g.targetMode) return false;
    ScoreAroundHits(g);
    ApplySettingRules(g, -5);
    return SearchWeightedTarget(g, top, bottom, 1001);
}

}  // namespace

void PickNormal(GameState& g) {
    g.random->Randomize();
    if (!SearchAroundHits(g, 300, -5)) {
        g.targetCell = static_cast<i16>(RandomBelow(*g.random, kCells));
    }
}

void PickHard(GameState& g) {
    g.random->Randomize();
    if (!SearchAroundHits(g, 400, 1)) PickParityCell(g);
}

}  // namespace vorlane
