// Benchmarks of the rules core: whole games, and the events a game is
// made of.
#include <benchmark/benchmark.h>

#include "opponent/levels.h"
#include "opponent/turn_bound.h"
#include "opponent/weighted_search.h"
#include "reference/literal_search.h"
#include "autoplay/autoplay.h"

namespace {

using namespace vorlane;

// A started game with a seeded random source.
struct StartedGame {
    explicit StartedGame(std::uint64_t seed) : random(seed), g(random) { StartUp(g); }
    SeededRandom random;
    GameState g;
};

// One whole game at a level, clicks and ticks included, then New Game.
void BM_WholeGame(benchmark::State& state) {
    StartedGame game(42);
    GameState& g = game.g;
    SelectLevel(g, static_cast<int>(state.range(0)));
    AutoPlayer player(g, 7);
    for (auto _ : state) {
        player.PlayGame();
        g.requests.sounds.clear();
        NewGame(g);
    }
    state.counters["events/game"] =
        benchmark::Counter(static_cast<double>(player.Counts().Events),
                           benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeGame)->DenseRange(1, 6)->Unit(benchmark::kMicrosecond);

// The move counters' tick runs every 10 ms for the whole program's life.
void BM_MovesTick(benchmark::State& state) {
    StartedGame game(1);
    for (auto _ : state) {
        MoveCountTick(game.g);
        benchmark::DoNotOptimize(game.g.cellsFiredAt);
    }
}
BENCHMARK(BM_MovesTick);

// New Game: the common reset of boards, tags, pictures and labels.
void BM_NewGame(benchmark::State& state) {
    StartedGame game(1);
    for (auto _ : state) {
        NewGame(game.g);
        benchmark::DoNotOptimize(game.g.boards);
    }
}
BENCHMARK(BM_NewGame);

// The weight grid of the "Very Hard" opening: 100 board cells from 10 to
// 34, searched from 450 down with 3001 probes per weight.
WeightGrid VeryHardOpeningGrid() {
    StartedGame game(3);
    SelectLevel(game.g, 5);
    LevelOf(5)->firingPick(game.g);  // builds the grid, fires nothing
    return game.g.weights;
}

void BM_SearchClosedForm(benchmark::State& state) {
    const WeightGrid grid = VeryHardOpeningGrid();
    SeededRandom random(5);
    for (auto _ : state) benchmark::DoNotOptimize(SearchWeights(grid, random, 450, 1, 3001));
}
BENCHMARK(BM_SearchClosedForm)->Unit(benchmark::kMicrosecond);

// The same search done literally: about 1.25 million draws.
void BM_SearchLiteral(benchmark::State& state) {
    const WeightGrid grid = VeryHardOpeningGrid();
    SeededRandom random(5);
    for (auto _ : state) {
        benchmark::DoNotOptimize(reference::LiteralSearchWeights(grid, random, 450, 1, 3001));
    }
}
BENCHMARK(BM_SearchLiteral)->Unit(benchmark::kMicrosecond);

// One level's whole choice of a cell on the opening board: grid, search,
// fallback.
void BM_LevelPick(benchmark::State& state) {
    StartedGame game(9);
    const int level = static_cast<int>(state.range(0));
    SelectLevel(game.g, level);
    const CellPick pick = LevelOf(level)->firingPick;
    for (auto _ : state) {
        pick(game.g);
        benchmark::DoNotOptimize(game.g.targetCell);
    }
}
BENCHMARK(BM_LevelPick)->DenseRange(1, 6)->Unit(benchmark::kMicrosecond);

// The longest tick the turn bound allows: all its picks, one after another
// on the same state, on a board from the middle of a game (30 cells of
// board 1 fired at).
void BM_PicksAtTheBound(benchmark::State& state) {
    StartedGame game(13);
    GameState& g = game.g;
    const int level = static_cast<int>(state.range(0));
    SelectLevel(g, level);
    AutoPlayer player(g, 17);
    while (CellsFiredAt(g.boards[kHuman]) < 30 && !player.PlayGame({}, 1)) {
    }
    if (!g.battleOn) state.SkipWithError("the game ended before the middle");
    const CellPick pick = LevelOf(level)->firingPick;
    for (auto _ : state) {
        for (int k = 0; k < kPickLimit; ++k) pick(g);
        benchmark::DoNotOptimize(g.targetCell);
    }
}
BENCHMARK(BM_PicksAtTheBound)->DenseRange(1, 6)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
