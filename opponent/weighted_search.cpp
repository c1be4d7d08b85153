#include "opponent/weighted_search.h"

#include <algorithm>
#include <cmath>

#include "game/game_state.h"

namespace vorlane {

std::optional<int> SearchWeights(const WeightGrid& grid, RandomSource& random, int top,
                                 int bottom, int probes) {
    // The board cells whose weight lies in the searched range, heaviest first.
    struct Cell {
        int weight;
        int index;
    };
    std::array<Cell, kCells> cells;
    int count = 0;
    for (int i = 0; i < kCells; ++i) {
        const int weight = grid(RowOf(i), ColumnOf(i));
        if (weight <= top && weight >= bottom) cells[count++] = {weight, i};
    }
    std::sort(cells.begin(), cells.begin() + count, [](const Cell& a, const Cell& b) {
        return a.weight != b.weight ? a.weight > b.weight : a.index < b.index;
    });

    // Each weight present, from the top: `probes` uniform draws meet one of
    // its m cells at least once with probability 1 - (1 - m/100)^probes.
    for (int first = 0; first < count;) {
        int end = first;
        while (end < count && cells[end].weight == cells[first].weight) ++end;
        const int m = end - first;
        const double found = 1.0 - std::pow(1.0 - m / static_cast<double>(kCells), probes);
        if (static_cast<double>(random.Rnd()) < found) {
            return cells[first + RandomBelow(random, m)].index;
        }
        first = end;
    }
    return std::nullopt;
}

bool SearchWeightedTarget(GameState& g, int Top, int Bottom, int Probes) {
    const std::optional<int> cell = SearchWeights(g.Weights, *g.Random, Top, Bottom, Probes);
    if (!cell) return false;
    g.TargetIndex = static_cast<i16>(*cell);
    return true;
}

void PickParityCell(GameState& g) {
    int i = 0;
    do {
        i = RandomBelow(*g.Random, kCells);
    } while ((i / 10 + i % 10) % 2 != (g.HuntParity & 1));
    g.TargetIndex = static_cast<i16>(i);
}

}  // namespace vorlane
