// What the searching levels score and where they fire, on small scenes of
// board 1, level by level.
#include <functional>
#include <optional>

#include "support/board_scene.h"
#include "support/game_fixture.h"

namespace vorlane::testing {
namespace {

using CellSet = std::set<std::pair<int, int>>;

// Walks rows and columns 0 to 9 and keeps the pairs the predicate accepts, to build whole-board
// pick sets such as "any cell" or one checkerboard colour.
CellSet CellsWhere(const std::function<bool(int, int)>& keep) {
    CellSet cells;
    for (int r = 0; r <= 9; ++r) {
        for (int c = 0; c <= 9; ++c) {
            if (keep(r, c)) cells.insert({r, c});
        }
    }
    return cells;
}

// For example, (9, 0) gives 0 and is kept, while (0, 0) gives 9 and is not. The hard cases with
// parity 0 expect exactly these cells, and parity 1 expects the rest.
bool EvenColour(int r, int c) { return ((9 - r) + c) % 2 == 0; }  // digit sum of the index

// The enumerator values are the level numbers handed to PickOf and PicksOf.
enum Level { kEasy = 2, kNormal = 3, kHard = 4, kVeryHard = 5, kExperimental = 6 };

struct Weight {
    int row, column, weight;
};

// One scene of board 1 with the state the level reads before its first tick, the exact weights
// after that tick, and the full set of cells it fires at.
struct SceneCase {
    const char* what;
    int level;
    Scene scene;
    bool targetMode;
    std::vector<Weight> weights;  // exact weights after one tick
    CellSet picks;                // every cell the level fires at over many ticks
    // Copied into huntParity; only the checkerboard cases set it to 1.
    int parity = 0;
};

// The scene, parity and target mode are set before the first PickOf because that tick reads them.
// PicksOf then collects the cells chosen over 2000 ticks, and they must equal picks exactly, so a
// missing pick and a stray one both fail.
void RunSceneCase(const SceneCase& c) {
    SCOPED_TRACE(c.what);
    GameDriver d;
    PaintScene(d.g, c.scene);
    d.g.huntParity = static_cast<i16>(c.parity);
    d.g.targetMode = c.targetMode;
    PickOf(d.g, c.level);
    for (const Weight& w : c.weights) {
        EXPECT_EQ(d.g.weights(w.row, w.column), w.weight) << "at " << w.row << "," << w.column;
    }
    EXPECT_EQ(PicksOf(d.g, c.level, 2000, c.targetMode), c.picks);
}

// Easy adds 100 to each neighbour of a hit, so a cell between two hits reaches 200. The picks show
// that only cells at exactly 100 are taken. With no hit, every cell scores 0 and every cell,
// misses included, is a pick.
TEST(SearchingLevels, EasyScoresOneHundredPerAdjacentHitAndTakesExactlyOneHundred) {
    const SceneCase cases[] = {
        {"no hit: every cell scores 0, misses included", kEasy,
         {.misses = {{0, 0}, {5, 5}}}, false,
         {{5, 5, 0}, {3, 3, 0}}, CellsWhere([](int, int) { return true; })},
        {"one hit: its four neighbours", kEasy, {.hits = {{4, 4}}}, false,
         {{5, 4, 100}, {3, 4, 100}, {4, 5, 100}, {4, 3, 100}, {4, 4, 0}, {5, 5, 0}},
         {{5, 4}, {3, 4}, {4, 5}, {4, 3}}},
        {"two hits in a line: six cells at 100, the ends not preferred", kEasy,
         {.hits = {{4, 4}, {4, 5}}}, true,
         {{4, 3, 100}, {4, 6, 100}, {3, 4, 100}, {5, 5, 100}},
         {{4, 3}, {4, 6}, {3, 4}, {5, 4}, {3, 5}, {5, 5}}},
        {"a cell between two hits scores 200 and is passed over", kEasy,
         {.hits = {{5, 4}, {5, 6}}}, true,
         {{5, 5, 200}, {5, 3, 100}},
         {{6, 4}, {4, 4}, {5, 3}, {6, 6}, {4, 6}, {5, 7}}},
        {"a sunk cell beside a hit keeps its 100 and can be chosen", kEasy,
         {.hits = {{4, 4}}, .misses = {{5, 4}, {4, 5}}, .sunk = {{3, 4}}}, true,
         {{3, 4, 100}, {5, 4, 0}},
         {{3, 4}, {4, 3}}},
    };
    for (const SceneCase& c : cases) RunSceneCase(c);
}

TEST(SearchingLevels, NormalAndHardFollowLinesOfHits) {
    // Two hits across row 4. Their ends, (4, 2) and (4, 5), gain 200 and are the only picks at
    // both levels, while side neighbours stay at 100.
    const Scene line = {.hits = {{4, 3}, {4, 4}}};
    const SceneCase cases[] = {
        {"normal, one hit", kNormal, {.hits = {{4, 4}}}, true,
         {{5, 4, 100}, {4, 3, 100}}, {{5, 4}, {3, 4}, {4, 5}, {4, 3}}},
        {"normal, a line: its two ends", kNormal, line, true,
         {{4, 2, 200}, {4, 5, 200}, {5, 3, 100}, {3, 4, 100}}, {{4, 2}, {4, 5}}},
        {"hard, a line: its two ends", kHard, line, true,
         {{4, 2, 200}, {4, 5, 200}}, {{4, 2}, {4, 5}}},
        {"normal, random fire: any cell", kNormal, {.misses = {{2, 2}}}, false,
         {{2, 2, 0}}, CellsWhere([](int, int) { return true; })},
        {"normal, target mode with no live hit: any cell but sunk ones", kNormal,
         {.misses = {{2, 2}}, .sunk = {{0, 0}, {0, 1}}, .sunkShips = {Ship::PatrolBoat}}, true,
         {{0, 0, -5}, {2, 2, 0}, {5, 5, 0}},
         CellsWhere([](int r, int c) { return !(r == 0 && c <= 1); })},
        {"hard, checkerboard colour 0", kHard, {}, false, {},
         CellsWhere(EvenColour), 0},
        {"hard, checkerboard colour 1", kHard, {}, false, {},
         CellsWhere([](int r, int c) { return !EvenColour(r, c); }), 1},
        {"hard, target mode with no live hit falls back on the checkerboard", kHard,
         {.sunk = {{0, 0}, {0, 1}}, .sunkShips = {Ship::PatrolBoat}}, true,
         {{0, 1, -5}}, CellsWhere(EvenColour), 0},
        {"hard, a cell enclosed by hits and line ends scores above 400 and is passed over",
         kHard,
         {.hits = {{4, 2}, {4, 3}, {4, 5}, {4, 6}, {2, 4}, {3, 4}, {5, 4}, {6, 4}}}, true,
         {{4, 4, 800}, {4, 1, 200}, {3, 3, 200}},
         {{4, 1}, {4, 7}, {1, 4}, {7, 4}, {3, 3}, {3, 5}, {5, 3}, {5, 5}}},
    };
    // In the last case, (4, 4) ends four two-hit lines and reads 800, yet the picks are only the
    // 200-cells at the line ends and on the diagonal corners.
    for (const SceneCase& c : cases) RunSceneCase(c);
}

// Target mode is decided from the weights left by the previous tick, and only an on-board cell
// holding exactly 100 turns it on.
TEST(SearchingLevels, NormalAndHardTakeTargetModeFromTheGridOfTheTickBefore) {
    for (int level : {kNormal, kHard}) {
        SCOPED_TRACE(level);
        GameDriver d;
        // An earlier tick, of this game or the last, left a 100 in the grid.
        d.g.weights.Set(6, 6, 100);
        // New Game does not clear the weights, so the stale 100 switches target mode on at the
        // first pick of the new game.
        NewGame(d.g);
        EXPECT_EQ(d.g.weights(6, 6), 100) << "New Game keeps the grid";
        EXPECT_FALSE(d.g.targetMode);
        PickOf(d.g, level);
        EXPECT_TRUE(d.g.targetMode);
        // A 100 outside the board does not count; a 200 is not a 100.
        d.g.weights.Clear();
        // Row -1 is off the board, so this 100 must not count.
        d.g.weights.Set(-1, 4, 100);
        d.g.weights.Set(3, 3, 200);
        // Reset by hand, so that the second PickOf shows that neither the off-board 100 nor the
        // 200 turns target mode back on.
        d.g.targetMode = false;
        PickOf(d.g, level);
        EXPECT_FALSE(d.g.targetMode);
    }
}

// Placement counts of the empty board, rows 9 to 5 (rows 0 to 4 mirror them).
constexpr int kOpeningCounts[5][10] = {
    {10, 15, 19, 21, 22, 22, 21, 19, 15, 10}, {15, 20, 24, 26, 27, 27, 26, 24, 20, 15},
    {19, 24, 28, 30, 31, 31, 30, 28, 24, 19}, {21, 26, 30, 32, 33, 33, 32, 30, 26, 21},
    {22, 27, 31, 33, 34, 34, 33, 31, 27, 22},
};

TEST(SearchingLevels, VeryHardCountsPlacementsOfTheEmptyBoardAndOpensInTheCentre) {
    GameDriver d;
    PickOf(d.g, kVeryHard);
    for (int r = 0; r <= 9; ++r) {
        for (int c = 0; c <= 9; ++c) {
            const int line = r >= 5 ? 9 - r : r;
            EXPECT_EQ(d.g.weights(r, c), kOpeningCounts[line][c]) << r << "," << c;
        }
    }
    EXPECT_EQ(PicksOf(d.g, kVeryHard, 400, false), (CellSet{{4, 4}, {4, 5}, {5, 4}, {5, 5}}));
}

// Very hard adds 100 per live-hit neighbour on top of the placement count. So (5, 4) gets 100 + 34
// but (3, 4) only 100 + 33 from the table, and only the higher pair is picked. In the last case
// (4, 4) at 834 is skipped, and (5, 5) at 234 beats (3, 3) at 232.
TEST(SearchingLevels, VeryHardScenes) {
    const SceneCase cases[] = {
        {"a sunk patrol boat no longer counts", kVeryHard,
         {.sunk = {{0, 0}, {0, 1}}, .sunkShips = {Ship::PatrolBoat}}, false,
         {{4, 4, 30}, {5, 5, 30}, {0, 0, -5}, {0, 2, 8}},
         {{4, 4}, {4, 5}, {5, 4}, {5, 5}}},
        {"a cell enclosed by misses scores 0 and is never chosen", kVeryHard,
         {.misses = {{4, 3}, {4, 5}, {3, 4}, {5, 4}}}, false,
         {{4, 4, 0}, {4, 3, 0}, {5, 5, 10}, {6, 6, 32}},
         // The misses cut the places through the centre; (6, 6) keeps the most.
         {{6, 6}}},
        {"a live hit adds 100 to its neighbours on top of the count", kVeryHard,
         {.hits = {{4, 4}}}, false,
         {{5, 4, 100 + 34}, {4, 5, 100 + 34}, {3, 4, 100 + 33}, {4, 3, 100 + 33}, {4, 4, 0}},
         {{5, 4}, {4, 5}}},
        {"a cell above 450 is passed over", kVeryHard,
         {.hits = {{4, 2}, {4, 3}, {4, 5}, {4, 6}, {2, 4}, {3, 4}, {5, 4}, {6, 4}}}, true,
         {{4, 4, 800 + 34}, {5, 5, 200 + 34}, {3, 3, 200 + 32}},
         {{5, 5}}},
    };
    for (const SceneCase& c : cases) RunSceneCase(c);
}

// Without a live hit every open cell starts at 5, and the diagonals of a miss reach 6, so a lone
// miss makes its four diagonals the only picks. A live hit switches to 100 per neighbour, and the
// rest of the board drops to 0.
TEST(SearchingLevels, ExperimentalHuntsWithProfilesAndMissDiagonals) {
    const SceneCase cases[] = {
        {"empty board: 5 everywhere, corners included", kExperimental, {}, false,
         {{0, 0, 5}, {9, 9, 5}, {4, 4, 5}, {0, 5, 5}},
         CellsWhere([](int, int) { return true; })},
        {"one miss: its four diagonal cells score 6", kExperimental, {.misses = {{4, 4}}}, false,
         {{5, 5, 6}, {3, 5, 6}, {3, 3, 6}, {5, 3, 6}, {4, 4, 0}, {4, 5, 5}},
         {{5, 5}, {3, 5}, {3, 3}, {5, 3}}},
        {"a miss diagonal below another keeps the bonus; one above loses it", kExperimental,
         {.misses = {{4, 4}, {3, 3}}}, false,
         {{3, 3, 1}, {4, 4, 0}, {5, 5, 6}, {2, 2, 6}, {4, 2, 6}},
         {{5, 5}, {3, 5}, {5, 3}, {2, 2}, {2, 4}, {4, 2}}},
        {"a live hit switches to target scoring", kExperimental, {.hits = {{4, 4}}}, false,
         {{5, 4, 100}, {4, 3, 100}, {4, 4, 0}, {6, 6, 0}},
         {{5, 4}, {3, 4}, {4, 5}, {4, 3}}},
    };
    // Each case runs on a fresh driver through RunSceneCase, so no weights carry over between
    // scenes.
    for (const SceneCase& c : cases) RunSceneCase(c);
}

TEST(SearchingLevels, ExperimentalLooksForTheSmallestShipsFirst) {
    // The weight of an open cell far from the edges, (4, 4), as ships sink
    // (their cells far away, in the bottom row).
    const struct {
        const char* what;
        std::vector<Ship> sunk;
        // The exact weight at (4, 4). With only the patrol boat sunk it is 2 * 2 * 40 - 5 = 155.
        // With the patrol boat, submarine and vorlane sunk, the row-sweep terms add to 130, and
        // minus 5 gives 125.
        int weight;
    } cases[] = {
        {"patrol boat afloat: only its places count, and they set", {}, 5},
        {"then submarine and destroyer: 40 per direction each", {Ship::PatrolBoat}, 2 * 2 * 40 - 5},
        {"a three-cell ship down: the vorlane joins",
         {Ship::PatrolBoat, Ship::Submarine}, 2 * 40 + 2 * 60 - 5},
        {"the carrier waits for the vorlane",
         {Ship::PatrolBoat, Ship::Submarine, Ship::Destroyer}, 2 * 60 - 5},
        // The carrier place centred on the cell sets 40 during the row
        // sweep; only what the sweep adds after that counts.
        {"the carrier's middle wipes the earlier sums",
         {Ship::PatrolBoat, Ship::Submarine, Ship::Vorlane}, 40 + 10 + 20 + 20 + 10 + 10 + 10 + 10 - 5},
    };
    for (const auto& c : cases) {
        GameDriver d;
        Scene scene{.sunkShips = c.sunk};
        // One sunk cell per ship, along row 0: the k-th listed ship at column k, far from (4, 4).
        for (std::size_t k = 0; k < c.sunk.size(); ++k) scene.sunk.push_back({0, static_cast<int>(k)});
        PaintScene(d.g, scene);
        PickOf(d.g, kExperimental);
        EXPECT_EQ(d.g.weights(4, 4), c.weight) << c.what;
        // Every painted sunk cell must read -500, whichever ships remain afloat.
        for (auto [r, col] : scene.sunk) EXPECT_EQ(d.g.weights(r, col), -500) << c.what;
    }
}

}  // namespace
}  // namespace vorlane::testing
