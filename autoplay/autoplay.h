// Plays whole games through the game's event entry points, as a player
// clicking at random would: random cells of either board at random
// moments, with the window's timers running in virtual time. Used by the
// tools, the fuzzer, the benchmarks and the tests.
#pragma once

#include <cstdint>
#include <functional>

#include "game/events.h"

namespace vorlane {

struct AutoplayCounts {
    long long Events = 0;       // clicks and timer ticks handled
    long long Clicks = 0;
    long long AttackTicks = 0;  // ticks of the computer's attack timer
    int LongestComputerTurn = 0;  // in attack ticks that fired
};

class AutoPlayer {
public:
    // `g` must have been started (StartUp); `seed` fixes the clicks.
    AutoPlayer(GameState& g, std::uint64_t seed);

    // Plays the current game to its end. `afterEvent` runs after every
    // click and every timer tick. Returns false if the game did not end
    // within `maxEvents`.
    bool PlayGame(const std::function<void()>& afterEvent = {}, long long maxEvents = 10'000'000);

    const AutoplayCounts& Counts() const { return counts_; }
    TimerClock& Clock() { return clock_; }

private:
    void Click();

    GameState& g_;
    TimerClock clock_;
    Xoshiro128 choices_;
    AutoplayCounts counts_;
    int turnTicks_ = 0;
};

bool GameOver(const GameState& g);
// What a front end does with the requests an event left (sounds, message
// boxes, printed lines): takes them, so that they do not pile up.
void TakeRequests(GameState& g);
// The computer is placing its fleet or firing: the player has only to wait.
bool ComputerBusy(const GameState& g);

}  // namespace vorlane
