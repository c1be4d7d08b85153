#include "opponent/weighted_search.h"

#include <array>
#include <cmath>

#include "game/game_state.h"

namespace vorlane {

std::optional<int> SearchWeights(const WeightGrid& grid, RandomSource& random, int top,
                                 int bottom, int probes) {
    std::array<int, kCells> weights;
    for (int i = 0; i < kCells; ++i) weights[i] = grid(RowOf(i), ColumnOf(i));

    // Each weight present, from the top: `probes` uniform draws meet one of
    // its m cells at least once with probability 1 - (1 - m/100)^probes;
    // then each of them, in the order of their indices, is equally likely.
    // Almost always the first weight tried is found, so the weights are
    // taken one at a time rather than sorted.
    int above = top + 1;  // every weight from here up has been tried
    for (;;) {
        int weight = bottom - 1, m = 0;
        for (const int w : weights) {
            if (w >= above || w < bottom || w < weight) continue;
            if (w > weight) {
                weight = w;
                m = 0;
            }
            ++m;
        }
        if (m == 0) return std::nullopt;
        const double found = 1.0 - std::pow(1.0 - m / static_cast<double>(kCells), probes);
        if (static_cast<double>(random.Rnd()) < found) {
            int k = RandomBelow(random, m);
            for (int i = 0; i < kCells; ++i) {
                if (weights[i] == weight && k-- == 0) return i;
            }
        }
        above = weight;
    }
}

bool SearchWeightedTarget(GameState& g, int Top, int Bottom, int Probes) {
    const std::optional<int> cell = SearchWeights(g.weights, *g.random, Top, Bottom, Probes);
    if (!cell) return false;
    g.targetCell = static_cast<i16>(*cell);
    return true;
}

void PickParityCell(GameState& g) {
    int i = 0;
    do {
        i = RandomBelow(*g.random, kCells);
    } while ((i / 10 + i % 10) % 2 != (g.huntParity & 1));
    g.targetCell = static_cast<i16>(i);
}

}  // namespace vorlane
