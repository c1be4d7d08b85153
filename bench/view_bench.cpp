// The view the window derives after every event, with and without the
// aids: every state of whole autoplayed games (each click and timer tick),
// derived in order as the window derives them, with one odds cache, so an
// event that leaves the computer's board as it was costs no count of the
// odds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "thread_time.h"
#include "autoplay/autoplay.h"
#include "view/window_view.h"

namespace {

using namespace vorlane;

// Every state after an event of `games` games at `level`.
std::vector<GameState> StatesOfGames(SeededRandom& random, int level, int games) {
    GameState g(random);
    StartUp(g);
    SelectLevel(g, level);
    AutoPlayer player(g, 300 + level);
    std::vector<GameState> states;
    for (int game = 0; game < games; ++game) {
        player.PlayGame([&] {
            TakeRequests(g);
            states.push_back(g);
        });
        NewGame(g);
    }
    return states;
}

// Argument: 0 the plain view, 1 the view with the aids off, 2 with Show
// Odds on and the pointer on the human's board, 3 the same without keeping
// the odds (a new cache for every event). Counters, in each event's
// fastest time over the runs: the mean over the events, the mean over the
// events that counted the odds and over the others, and the slowest event.
void BM_ViewAfterEveryEvent(benchmark::State& state) {
    const int aids = static_cast<int>(state.range(0));
    SeededRandom random(5);
    const std::vector<GameState> states = StatesOfGames(random, 5, 10);
    std::vector<double> fastest(states.size(), 1e9);
    std::vector<bool> counting(states.size(), false);
    for (auto _ : state) {
        OddsCache kept;
        for (std::size_t k = 0; k < states.size(); ++k) {
            OddsCache fresh;
            OddsCache& odds = aids == 3 ? fresh : kept;
            const long long countedBefore = odds.Counted();
            const double start = ThreadMilliseconds();
            if (aids == 0) {
                benchmark::DoNotOptimize(ViewOf(states[k]));
            } else {
                const ViewAids asked = aids == 1 ? ViewAids{} : ViewAids{static_cast<int>(k % kCells), true};
                benchmark::DoNotOptimize(ViewOf(states[k], asked, odds));
            }
            fastest[k] = std::min(fastest[k], ThreadMilliseconds() - start);
            counting[k] = odds.Counted() > countedBefore;
        }
    }
    double all = 0, counted = 0, other = 0;
    long long counts = 0;
    for (std::size_t k = 0; k < states.size(); ++k) {
        all += fastest[k];
        (counting[k] ? counted : other) += fastest[k];
        counts += counting[k];
    }
    const double events = static_cast<double>(states.size());
    state.counters["events"] = events;
    state.counters["odds_counted"] = static_cast<double>(counts);
    state.counters["mean_us"] = 1e3 * all / events;
    state.counters["counting_mean_us"] = counts ? 1e3 * counted / static_cast<double>(counts) : 0;
    const double others = events - static_cast<double>(counts);
    state.counters["other_mean_us"] = others > 0 ? 1e3 * other / others : 0;
    state.counters["slowest_ms"] = *std::max_element(fastest.begin(), fastest.end());
}
BENCHMARK(BM_ViewAfterEveryEvent)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
