// Benchmarks of the rules core: whole games, and the events a game is
// made of.
#include <benchmark/benchmark.h>

#include "tools/autoplay.h"

namespace {

using namespace vorlane;

// One whole game at a level, clicks and ticks included, then New Game.
void BM_WholeGame(benchmark::State& state) {
    SeededRandom random(42);
    GameState g(random);
    Form_Load(g);
    SelectDifficulty(g, static_cast<int>(state.range(0)));
    AutoPlayer player(g, 7);
    for (auto _ : state) {
        player.PlayGame();
        g.Window.Sounds.clear();
        mnuReset_Click(g);
    }
    state.counters["events/game"] =
        benchmark::Counter(static_cast<double>(player.Counts().Events),
                           benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeGame)->DenseRange(1, 6)->Unit(benchmark::kMicrosecond);

// The move counters' tick runs every 10 ms for the whole program's life.
void BM_MovesTick(benchmark::State& state) {
    SeededRandom random(1);
    GameState g(random);
    Form_Load(g);
    for (auto _ : state) {
        tmrMoves_Timer(g);
        benchmark::DoNotOptimize(g.MovesMade);
    }
}
BENCHMARK(BM_MovesTick);

// New Game: the common reset of boards, tags, pictures and labels.
void BM_NewGame(benchmark::State& state) {
    SeededRandom random(1);
    GameState g(random);
    Form_Load(g);
    for (auto _ : state) {
        mnuReset_Click(g);
        benchmark::DoNotOptimize(g.Board1);
    }
}
BENCHMARK(BM_NewGame);

}  // namespace

BENCHMARK_MAIN();
