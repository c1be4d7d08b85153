// The window's timers: when they tick, and a clock that runs them in
// virtual time. A front end runs the model's timers with real ones; tools
// and tests run them here instead. Both follow one TimerSchedule, which
// holds the countdown rule of the timers.
#pragma once

#include <array>
#include <optional>

#include "game/game_state.h"

namespace vorlane {

enum class TimerId { AIPlacement, AIAttack, Blinker, Moves, Target };
inline constexpr int kTimerCount = 5;

Timer& TimerOf(WindowModel& w, TimerId id);
const Timer& TimerOf(const WindowModel& w, TimerId id);
// Runs the tick handler of a timer.
void TickTimer(GameState& g, TimerId id);

// When each timer of the window model ticks, in milliseconds. An enabled
// timer ticks every Interval ms (at least 1). Enabling a timer or changing
// its interval starts its countdown afresh; a timer that keeps its state
// keeps counting; a tick starts the countdown of the timer that ticked
// afresh, with the interval it has after the tick.
class TimerSchedule {
public:
    // Takes note of the model's timers at `now`. Call after every event.
    void Follow(const WindowModel& w, long long now);
    // Timer `id` has ticked at `now`.
    void Ticked(const WindowModel& w, TimerId id, long long now);

    bool Enabled(TimerId id) const { return tracks_[Index(id)].Enabled; }
    // The next tick of an enabled timer after `now` (or at `now`, when
    // `includeNow`). A timer whose ticks were let pass keeps its rhythm:
    // its next tick is where it would have ticked had none been left out.
    long long NextTick(TimerId id, long long now, bool includeNow = false) const;
    // When a front end has to wake for a timer: its next tick, or nothing
    // while the timer is off or its tick cannot change anything
    // (TickChangesNothing). After any event or tick, ask again.
    std::optional<long long> NextWake(const GameState& g, TimerId id, long long now,
                                      bool includeNow = false) const;

private:
    static int Index(TimerId id) { return static_cast<int>(id); }
    struct Track {
        bool Enabled = false;
        int Interval = 0;
        long long Due = 0;
    };
    std::array<Track, kTimerCount> tracks_{};
};

class TimerClock {
public:
    enum class Wakes {
        EveryTick,  // every tick runs, as the model describes the timers
        ForChange,  // ticks that cannot change anything are let pass, as the window does
    };
    explicit TimerClock(GameState& g, Wakes wakes = Wakes::EveryTick);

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
    long long Ticks() const { return ticks_; }  // ticks run so far

private:
    GameState& g_;
    Wakes wakes_;
    long long now_ = 0;
    long long ticks_ = 0;
    // At now_, the timers up to this one have had their turn (timers due at
    // the same moment tick in TimerId order).
    int doneAtNow_ = kTimerCount - 1;
    TimerSchedule schedule_;
};

}  // namespace vorlane
