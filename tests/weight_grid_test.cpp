// The weight grid's rules, the placement test, the weighted search and the
// checkerboard pick.
#include <cmath>
#include <map>
#include <optional>

#include "opponent/weight_grid.h"
#include "opponent/weighted_search.h"
#include "support/board_scene.h"
#include "support/game_fixture.h"
#include "reference/literal_search.h"

namespace vorlane::testing {
namespace {

class WeightGridTest : public GameFixture {};

TEST_F(WeightGridTest, NeighbourAndLineRulesScoreAroundHitsUpToTwoCellsBeyondTheBoard) {
    // A line of two hits along the bottom edge: its ends score 200, the
    // cells beside it 100, and the rules write below the board too.
    PaintScene(g, {.hits = {{0, 4}, {0, 5}}});
    g.weights.Clear();
    ScoreAroundHits(g);
    const struct {
        int row, column, weight;
    } expected[] = {
        {0, 3, 200}, {0, 6, 200}, {1, 4, 100}, {1, 5, 100}, {-1, 4, 100}, {-1, 5, 100},
        {0, 4, 100}, {0, 5, 100},  // each hit is beside the other
        {0, 2, 0},   {1, 3, 0},   {2, 4, 0},
    };
    for (const auto& e : expected) {
        EXPECT_EQ(g.weights(e.row, e.column), e.weight) << e.row << "," << e.column;
    }
    // A vertical line at the top edge writes two rows above the board.
    PaintScene(g, {.hits = {{9, 0}, {8, 0}}});
    g.weights.Clear();
    ScoreAroundHits(g);
    EXPECT_EQ(g.weights(10, 0), 200);
    EXPECT_EQ(g.weights(9, -1), 100);
}

TEST_F(WeightGridTest, SettingRulesZeroTheCellsFiredAtAndMarkSunkCells) {
    PaintScene(g, {.hits = {{5, 5}}, .misses = {{5, 6}}, .sunk = {{5, 4}}});
    g.weights.Clear();
    ScoreAroundHits(g);
    ApplySettingRules(g, -5);
    EXPECT_EQ(g.weights(5, 6), 0);   // a miss beside a hit
    EXPECT_EQ(g.weights(5, 4), -5);  // a sunk cell beside a hit
    EXPECT_EQ(g.weights(5, 5), 0);
    EXPECT_EQ(g.weights(6, 5), 100);
}

TEST_F(WeightGridTest, GridWritesBeyondItsMarginThrow) {
    EXPECT_NO_THROW(g.weights.Add(-2, 11, 1));
    EXPECT_THROW(g.weights.Add(-3, 0, 1), std::out_of_range);
    EXPECT_THROW(g.weights.Set(0, 12, 1), std::out_of_range);
    EXPECT_EQ(g.weights(50, 50), 0);
}

TEST_F(WeightGridTest, PlacementTestHonoursTheUpperBoundAndWhatBlocksAShip) {
    PaintScene(g, {.hits = {{2, 2}}, .misses = {{5, 5}}, .sunk = {{7, 0}}});
    const struct {
        const char* what;
        bool alongRow;
        int length, row, column, hi;
        bool fits;
    } cases[] = {
        {"patrol boat at the top right corner, bound 9", true, 2, 9, 9, 9, false},
        {"the same with bound 10", true, 2, 9, 9, 10, true},
        {"patrol boat up from the top row, bound 10", false, 2, 9, 9, 10, true},
        {"carrier ending exactly at column 9", true, 5, 0, 5, 9, true},
        {"carrier ending at column 10, bound 9", true, 5, 0, 6, 9, false},
        {"over a hit", true, 3, 2, 1, 9, true},
        {"over a miss", true, 3, 5, 4, 9, false},
        {"up into a miss", false, 3, 3, 5, 9, false},
        {"over a sunk cell", false, 2, 6, 0, 9, false},
        {"from beyond the board (no lower bound)", true, 2, -1, -1, 10, true},
    };
    for (const auto& c : cases) {
        const PlacementTest test(g);
        const bool fits = c.alongRow ? test.FitsAlongRow(c.length, c.row, c.column, c.hi)
                                     : test.FitsAlongColumn(c.length, c.row, c.column, c.hi);
        EXPECT_EQ(fits, c.fits) << c.what;
    }
}

// A grid with given board cells set and every other board cell at `rest`.
WeightGrid GridOf(std::map<int, int> weights, int rest) {
    WeightGrid grid;
    for (int i = 0; i < kCells; ++i) {
        const auto it = weights.find(i);
        grid.Set(RowOf(i), ColumnOf(i), it == weights.end() ? rest : it->second);
    }
    return grid;
}

TEST(WeightedSearch, NeverFindsAWeightAboveTopNorBelowBottom) {
    // Cell 7 is heaviest but above Top; cell 40 lies below Bottom.
    const WeightGrid grid = GridOf({{7, 401}, {12, 300}, {13, 300}, {40, -9}}, 3);
    SeededRandom random(5);
    std::set<int> picks;
    for (int t = 0; t < 2000; ++t) {
        const std::optional<int> cell = SearchWeights(grid, random, 400, 1, 1001);
        ASSERT_TRUE(cell.has_value());
        picks.insert(*cell);
    }
    EXPECT_EQ(picks, (std::set<int>{12, 13}));

    // Nothing in range: failure, and TargetIndex is left alone.
    GameDriver d;
    d.g.weights = GridOf({}, 500);
    d.g.targetCell = 42;
    EXPECT_FALSE(SearchWeightedTarget(d.g, 450, 1, 3001));
    EXPECT_EQ(d.g.targetCell, 42);
}

// Chi-square statistic of two samples of equal size over the same
// categories (homogeneity), and the number of categories seen.
std::pair<double, int> ChiSquare(const std::map<int, long>& a, const std::map<int, long>& b) {
    std::map<int, std::pair<long, long>> joint;
    for (auto [k, n] : a) joint[k].first = n;
    for (auto [k, n] : b) joint[k].second = n;
    double chi = 0;
    for (auto& [k, ab] : joint) {
        const double d = static_cast<double>(ab.first - ab.second);
        chi += d * d / static_cast<double>(ab.first + ab.second);
    }
    return {chi, static_cast<int>(joint.size())};
}

// The chi-square value exceeded with probability 0.001 at `df` degrees of
// freedom (Wilson-Hilferty).
double ChiSquareCritical(int df) {
    const double z = 3.090;  // upper 0.001 point of the normal distribution
    const double k = 2.0 / (9.0 * df);
    return df * std::pow(1.0 - k + z * std::sqrt(k), 3);
}

TEST(WeightedSearch, ClosedFormChoosesCellsWithTheLiteralSearchsDistribution) {
    // Few probes make misses at a weight likely, so the test sees whether
    // the closed form weighs ties, failures and skipped weights right.
    std::map<int, int> veryHardOpening;
    for (int i = 0; i < kCells; ++i) {
        const int r = RowOf(i), c = ColumnOf(i);
        const int ring = std::min(std::min(r, 9 - r), std::min(c, 9 - c));
        veryHardOpening[i] = 20 + 3 * ring + (r + c) % 3;
    }
    const struct {
        const char* what;
        WeightGrid grid;
        int top, bottom, probes;
    } cases[] = {
        {"ties at the top, a wide tie at zero", GridOf({{0, 5}, {55, 5}, {99, 5}, {3, 3}, {4, 3}, {5, 3}}, 0),
         5, 0, 4},
        {"a weight above Top, failures below Bottom", GridOf({{9, 9}, {21, 6}, {22, 6}, {60, 2}, {61, 2}, {62, 2}}, -1),
         6, 1, 3},
        {"gaps between the weights cost probes", GridOf({{33, 40}, {34, 10}, {35, 10}}, 1), 40, 1, 2},
        {"many distinct weights", GridOf(veryHardOpening, 0), 40, 1, 20},
    };
    constexpr int kDraws = 20000;
    constexpr int kFailed = -1;
    for (const auto& c : cases) {
        SeededRandom closedRandom(11), literalRandom(23);
        std::map<int, long> closed, literal;
        for (int t = 0; t < kDraws; ++t) {
            ++closed[SearchWeights(c.grid, closedRandom, c.top, c.bottom, c.probes).value_or(kFailed)];
            ++literal[reference::LiteralSearchWeights(c.grid, literalRandom, c.top, c.bottom, c.probes)
                          .value_or(kFailed)];
        }
        const auto [chi, categories] = ChiSquare(closed, literal);
        EXPECT_LT(chi, ChiSquareCritical(categories - 1)) << c.what;
    }
}

TEST_F(WeightGridTest, ParityPickKeepsToItsColourFiredAtOrNot) {
    // Every cell of colour 0 already fired at: the pick still takes them.
    for (int i = 0; i < kCells; ++i) {
        if ((i / 10 + i % 10) % 2 == 0) g.boards[kHuman].Set(RowOf(i), ColumnOf(i), {std::nullopt, Mark::Miss});
    }
    for (int parity : {0, 1}) {
        g.huntParity = static_cast<i16>(parity);
        std::set<int> picks;
        for (int t = 0; t < 3000; ++t) {
            PickParityCell(g);
            picks.insert(g.targetCell);
        }
        EXPECT_EQ(picks.size(), 50u) << parity;
        for (int i : picks) EXPECT_EQ((i / 10 + i % 10) % 2, parity) << i;
    }
}

}  // namespace
}  // namespace vorlane::testing
