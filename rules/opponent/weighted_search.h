// How the searching levels choose a cell from the weight grid: the search
// over descending weights, and the checkerboard pick some fall back on.
#pragma once

#include <optional>

#include "opponent/weight_grid.h"

namespace vorlane {

class RandomSource;

// For each weight from `top` down to `bottom`, `probes` random cells are
// tried for that exact weight; the first match is the target. Computed in
// closed form: a weight held by m board cells is found with probability
// 1 - (1 - m/100)^probes, then each of its m cells is equally likely;
// weights no cell holds cost nothing. Returns the cell index, or nothing.
std::optional<int> SearchWeights(const WeightGrid& grid, RandomSource& random, int top,
                                 int bottom, int probes);
// The same on the game: puts the cell into targetCell and reports success.
bool SearchWeightedTarget(GameState& g, int Top, int Bottom, int Probes);

// A random cell of the checkerboard colour huntParity (tens digit plus
// units digit of the index, modulo 2) into targetCell, fired at or not.
void PickParityCell(GameState& g);

}  // namespace vorlane
