// When the game's timers tick, and a clock that runs them in virtual time.
// A front end runs the game's timers with real ones; tools and tests run
// them here instead. Both follow one TimerSchedule, which holds the
// countdown rule of the timers.
#pragma once

#include <array>
#include <optional>

#include "game/game_state.h"
#include "game/timers.h"

namespace vorlane {

// Runs the tick of a timer.
void TickTimer(GameState& g, TimerId id);

// When each of the game's timers ticks, in milliseconds. An enabled
// timer ticks every `interval` ms (at least 1). Enabling a timer or changing
// its interval starts its countdown afresh; a timer that keeps its state
// keeps counting; a tick starts the countdown of the timer that ticked
// afresh, with the interval it has after the tick.
class TimerSchedule {
public:
    // Takes note of the game's timers at `now`. Call after every event.
    void Follow(const Timers& timers, long long now);
    // Timer `id` has ticked at `now`.
    void Ticked(const Timers& timers, TimerId id, long long now);

    bool Enabled(TimerId id) const { return tracks_[Index(id)].enabled; }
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
        bool enabled = false;
        int interval = 0;
        long long due = 0;
    };
    std::array<Track, kTimerCount> tracks_{};
};

class TimerClock {
public:
    enum class Wakes {
        EveryTick,  // every tick runs, as the game's timers say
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
