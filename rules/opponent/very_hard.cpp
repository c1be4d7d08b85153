#include "opponent/very_hard.h"

#include <array>

#include "opponent/weighted_search.h"

namespace vorlane {
namespace {

constexpr int kLastRowOrColumn = 9;  // placements may not run past the board

// Adds, to every cell, the number of places along rows and columns where a
// ship still afloat could lie over it.
void CountPlacements(GameState& g) {
    // The lengths of the ships still afloat, in fleet order.
    std::array<int, kShipCount> lengths{};
    int afloat = 0;
    for (const ShipClass& ship : kFleet) {
        if (!g.fleets[kHuman][ship.ship].sunk) lengths[afloat++] = ship.length;
    }
    const PlacementTest test(g);
    for (int row = 0; row <= 9; ++row) {
        for (int column = 0; column <= 9; ++column) {
            for (int s = 0; s < afloat; ++s) {
                const int length = lengths[s];
                if (test.FitsAlongRow(length, row, column, kLastRowOrColumn)) {
                    for (int k = 0; k < length; ++k) g.weights.Add(row, column + k, 1);
                }
                if (test.FitsAlongColumn(length, row, column, kLastRowOrColumn)) {
                    for (int k = 0; k < length; ++k) g.weights.Add(row + k, column, 1);
                }
            }
        }
    }
}

}  // namespace

// Level 5: target scores around live hits on top of the placement count.
// The attack tick has just reseeded the random source.
void PickVeryHard(GameState& g) {
    if (LiveHitOnHumanBoard(g)) g.targetMode = true;
    g.weights.Clear();
    if (g.targetMode) ScoreAroundHits(g);
    CountPlacements(g);
    ApplySettingRules(g, -5);
    if (!SearchWeightedTarget(g, 450, 1, 3001)) PickParityCell(g);
}

}  // namespace vorlane
