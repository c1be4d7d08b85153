/*
 * Maps each TimerId to the window model's timer and its tick handler, and tracks when each enabled
 * timer is next due. It also steps a virtual clock through those ticks. TimerSchedule keeps its
 * own copy of each timer's enabled flag and interval, so Follow can restart only the countdowns of
 * timers just enabled or re-timed. Step runs the earliest due handler and then calls Ticked, so
 * changes the handler made to any timer are noted at once.
 */
#include "view/timer_clock.h"

#include <algorithm>

#include "opponent/computer_placement.h"
#include "opponent/turn_driver.h"
#include "view/reticle.h"
#include "view/status_display.h"
#include "view/timer_idle.h"

namespace vorlane {
namespace {

// An interval of zero or less counts as 1 ms, so a timer is never due at the moment it starts.
long long CountdownOf(const Timer& t) { return std::max(1, t.Interval); }

}  // namespace

Timer& TimerOf(WindowModel& w, TimerId id) {
    switch (id) {
        case TimerId::AIPlacement: return w.tmrAIPlacement;
        case TimerId::AIAttack: return w.tmrAIAttack;
        case TimerId::Blinker: return w.tmrBlinker;
        case TimerId::Moves: return w.tmrMoves;
        case TimerId::Target: break;
    }
    return w.tmrTarget;
}

const Timer& TimerOf(const WindowModel& w, TimerId id) {
    // The non-const overload only returns a reference, so removing const here changes nothing.
    return TimerOf(const_cast<WindowModel&>(w), id);
}

void TickTimer(GameState& g, TimerId id) {
    switch (id) {
        case TimerId::AIPlacement: tmrAIPlacement_Timer(g); break;
        case TimerId::AIAttack: tmrAIAttack_Timer(g); break;
        case TimerId::Blinker: tmrBlinker_Timer(g); break;
        case TimerId::Moves: tmrMoves_Timer(g); break;
        case TimerId::Target: tmrTarget_Timer(g); break;
    }
}

// ------------------------------------------------------------ TimerSchedule

void TimerSchedule::Follow(const WindowModel& w, long long now) {
    for (int i = 0; i < kTimerCount; ++i) {
        const Timer& t = TimerOf(w, static_cast<TimerId>(i));
        Track& track = tracks_[i];
        // Only a fresh enable or a new interval resets Due; a timer left as it was keeps its old
        // Due, even one already in the past.
        if (t.Enabled && (!track.Enabled || t.Interval != track.Interval)) {
            track.Due = now + CountdownOf(t);
        }
        track.Enabled = t.Enabled;
        track.Interval = t.Interval;
    }
}

void TimerSchedule::Ticked(const WindowModel& w, TimerId id, long long now) {
    // Clearing the copy makes Follow treat the timer as just enabled, so if it is still on, its
    // countdown restarts from now with the interval the handler left.
    tracks_[Index(id)].Enabled = false;  // so that Follow starts it afresh
    Follow(w, now);
}

long long TimerSchedule::NextTick(TimerId id, long long now, bool includeNow) const {
    const Track& track = tracks_[Index(id)];
    const long long first = includeNow ? now : now + 1;
    if (track.Due >= first) return track.Due;
    const long long period = std::max(1, track.Interval);
    // Rounds up to the next whole period after Due: with Due 100, period 30 and first 161, it
    // gives 100 + ceil(61/30)·30 = 190.
    return track.Due + (first - track.Due + period - 1) / period * period;
}

std::optional<long long> TimerSchedule::NextWake(const GameState& g, TimerId id, long long now,
                                                 bool includeNow) const {
    if (!Enabled(id) || TickChangesNothing(g, id)) return std::nullopt;
    return NextTick(id, now, includeNow);
}

// ------------------------------------------------------------ TimerClock

TimerClock::TimerClock(GameState& g, Wakes wakes) : g_(g), wakes_(wakes) { Sync(); }

// An event may come between two ticks of one moment: the timers that have
// not had their turn at it still tick at it, as a window's timers would.
void TimerClock::Sync() { schedule_.Follow(g_.Window, now_); }

std::optional<TimerId> TimerClock::Step(long long limit) {
    int next = -1;
    long long nextAt = 0;
    for (int i = 0; i < kTimerCount; ++i) {
        const auto id = static_cast<TimerId>(i);
        // A timer after the last one that ticked at this moment may still
        // tick at it.
        const bool includeNow = i > doneAtNow_;
        std::optional<long long> at;
        if (wakes_ == Wakes::ForChange) {
            at = schedule_.NextWake(g_, id, now_, includeNow);
        } else if (schedule_.Enabled(id)) {
            at = schedule_.NextTick(id, now_, includeNow);
        }
        // The strict < keeps the lowest TimerId among timers due at the same moment.
        if (at && *at <= limit && (next < 0 || *at < nextAt)) {
            next = i;
            nextAt = *at;
        }
    }
    if (next < 0) {
        // With nothing due, the clock moves to limit and marks every timer as done there, because
        // anything due at limit would have been picked.
        if (limit > now_) {
            now_ = limit;
            doneAtNow_ = kTimerCount - 1;
        }
        return std::nullopt;
    }
    const auto id = static_cast<TimerId>(next);
    now_ = nextAt;
    doneAtNow_ = next;
    TickTimer(g_, id);
    ++ticks_;
    schedule_.Ticked(g_.Window, id, now_);
    return id;
}

void TimerClock::AdvanceTo(long long time) {
    while (Step(time)) {
    }
}

}  // namespace vorlane
