#include "opponent/easy.h"

#include "opponent/weighted_search.h"

namespace vorlane {

// Level 2: every cell beside a hit scores 100 per hit; the search, which
// tests for equality from 100 down, takes a cell beside exactly one hit,
// else a cell of score 0.
void PickEasy(GameState& g) {
    g.random->Randomize();
    if (LiveHitOnHumanBoard(g)) g.targetMode = true;
    g.weights.Clear();
    for (int row = 0; row <= 9; ++row) {
        for (int column = 0; column <= 9; ++column) NeighbourRule(g, row, column);
    }
    for (int row = 0; row <= 9; ++row) {
        for (int column = 0; column <= 9; ++column) {
            HitRule(g, row, column);
            MissRule(g, row, column);
        }
    }
    if (!SearchWeightedTarget(g, 100, -5, 1001)) {
        g.targetCell = static_cast<i16>(RandomBelow(*g.random, kCells));
    }
}

}  // namespace vorlane
