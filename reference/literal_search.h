// The weighted search done literally: for each weight from the top down,
// `probes` uniformly random cells are tried for that exact weight. The game
// uses a closed form with the same outcome distribution; this is kept to
// check it against, and to measure what the closed form saves.
#pragma once

#include <optional>

#include "game/board.h"
#include "game/random.h"
#include "opponent/weight_grid.h"

namespace vorlane::reference {

inline std::optional<int> LiteralSearchWeights(const WeightGrid& grid, RandomSource& random,
                                               int top, int bottom, int probes) {
    for (int weight = top; weight >= bottom; --weight) {
        for (int p = 0; p < probes; ++p) {
            const int i = RandomBelow(random, kCells);
            if (grid(RowOf(i), ColumnOf(i)) == weight) return i;
        }
    }
    return std::nullopt;
}

}  // namespace vorlane::reference
