// The window's timers in virtual time. A front end runs the model's timers
// with real ones; tools and tests run them here instead: an enabled timer
// ticks every Interval ms, and enabling it or changing its interval starts
// its countdown afresh.
#pragma once

#include <array>
#include <optional>

#include "game/game_state.h"

namespace vorlane {

enum class TimerId { AIPlacement, AIAttack, Blinker, Moves, Target };
inline constexpr int kTimerCount = 5;

Timer& TimerOf(WindowModel& w, TimerId id);
// Runs the tick handler of a timer.
void TickTimer(GameState& g, TimerId id);

class TimerClock {
public:
    explicit TimerClock(GameState& g);

    // Takes note of timers that events outside the clock (clicks, menu
    // commands) enabled, disabled or re-timed. Call after every such event.
    void Sync();
    // Runs the next tick that falls due at or before `limit`, moving the
    // clock to it; returns which timer ticked, or nothing (the clock then
    // stands at `limit`).
    std::optional<TimerId> Step(long long limit);
    // Runs every tick due up to `time`.
    void AdvanceTo(long long time);

    long long Now() const { return now_; }

private:
    struct Track {
        bool Enabled = false;
        int Interval = 0;
        long long Due = 0;
    };
    GameState& g_;
    long long now_ = 0;
    std::array<Track, kTimerCount> tracks_{};
};

}  // namespace vorlane
