// The odds on the boards of real games: every board a shot left, in whole
// autoplayed games, timed one after another as a player with the odds
// shown would have them computed after each shot.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

#include "autoplay/autoplay.h"
#include "view/odds.h"
#include "game/status.h"
#include "view/odds_scene.h"

namespace {

using namespace vorlane;

// The boards after every shot at `side`'s board, in `games` games at
// `level`: side 0 is fired at by the level, side 1 by the autoplayer's
// random clicks.
std::vector<OddsScene> ScenesOfGames(int level, int side, int games) {
    SeededRandom random(100 + level);
    GameState g(random);
    StartUp(g);
    SelectLevel(g, level);
    AutoPlayer player(g, 200 + level);
    std::vector<OddsScene> scenes;
    for (int game = 0; game < games; ++game) {
        int fired = 0;
        player.PlayGame([&] {
            const int now = CellsFiredAt(g.boards[side]);
            if (now > fired) scenes.push_back(SceneOf(g, side));
            fired = now;
        });
        TakeRequests(g);
        NewGame(g);
    }
    return scenes;
}

// The processor time this thread has used, in milliseconds: unlike the
// clock on the wall, it does not count the time other programs take.
double ThreadMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// Arguments: the level, and the board (0: the level's shots at the
// player's fleet, 1: random shots at the computer's fleet).
void BM_OddsPerShot(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    const int side = static_cast<int>(state.range(1));
    const std::vector<OddsScene> scenes = ScenesOfGames(level, side, 10);
    // Each scene's fastest time over the iterations; the slowest of those.
    std::vector<double> fastest(scenes.size(), 1e9);
    int exact = 0;
    for (auto _ : state) {
        exact = 0;
        for (std::size_t k = 0; k < scenes.size(); ++k) {
            const double start = ThreadMilliseconds();
            const Odds odds = ComputeOdds(scenes[k]);
            benchmark::DoNotOptimize(odds);
            fastest[k] = std::min(fastest[k], ThreadMilliseconds() - start);
            exact += odds.Basis == OddsBasis::Exact;
        }
    }
    const double shots = static_cast<double>(scenes.size());
    state.counters["shots"] = shots;
    state.counters["exact_share"] = exact / shots;
    state.counters["per_shot"] = benchmark::Counter(
        shots, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["slowest_ms"] = *std::max_element(fastest.begin(), fastest.end());
}
BENCHMARK(BM_OddsPerShot)
    ->ArgsProduct({{1, 2, 3, 4, 5, 6}, {0}})
    ->Args({3, 1})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace
