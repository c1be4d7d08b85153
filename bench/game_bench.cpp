// Benchmarks of the rules core: whole games, and the events a game is
// made of.
#include <benchmark/benchmark.h>

#include "tools/autoplay.h"

namespace {

using namespace vorlane;

// A started game with a seeded random source.
struct StartedGame {
    explicit StartedGame(std::uint64_t seed) : random(seed), g(random) { Form_Load(g); }
    SeededRandom random;
    GameState g;
};

// One whole game at a level, clicks and ticks included, then New Game.
void BM_WholeGame(benchmark::State& state) {
    StartedGame game(42);
    GameState& g = game.g;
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
    StartedGame game(1);
    for (auto _ : state) {
        tmrMoves_Timer(game.g);
        benchmark::DoNotOptimize(game.g.MovesMade);
    }
}
BENCHMARK(BM_MovesTick);

// New Game: the common reset of boards, tags, pictures and labels.
void BM_NewGame(benchmark::State& state) {
    StartedGame game(1);
    for (auto _ : state) {
        mnuReset_Click(game.g);
        benchmark::DoNotOptimize(game.g.Board1);
    }
}
BENCHMARK(BM_NewGame);

}  // namespace

BENCHMARK_MAIN();
