/*
 * Runs the game's timers in virtual time. TimerSchedule copies each timer's enabled flag and
 * interval and keeps the moment the timer is next due. TimerClock asks the schedule for every
 * timer's next moment and runs the earliest tick. It then has the schedule restart that timer and
 * take note of any timers the tick changed. Sync must follow every change made outside the clock,
 * or a newly enabled or re-timed timer keeps a stale due time.
 */
#include "game/timer_clock.h"

#include <algorithm>

#include "game/aim_ring.h"
#include "game/status.h"
#include "game/timer_idle.h"
#include "opponent/computer_placement.h"
#include "opponent/turn_driver.h"

namespace vorlane {
namespace {

// An interval of zero or less still counts as 1 ms, so a fresh due time always lies after the
// moment it was set.
long long CountdownOf(const Timer& t) { return std::max(1, t.interval); }

}  // namespace

void TickTimer(GameState& g, TimerId id) {
    switch (id) {
        case TimerId::ComputerPlacement: ComputerPlacementTick(g); break;
        case TimerId::ComputerAttack: ComputerAttackTick(g); break;
        case TimerId::Blinker: BlinkerTick(g); break;
        case TimerId::MoveCount: MoveCountTick(g); break;
        case TimerId::AimRing: AimRingTick(g); break;
    }
}

// ------------------------------------------------------------ TimerSchedule

void TimerSchedule::Follow(const Timers& timers, long long now) {
    for (int i = 0; i < kTimerCount; ++i) {
        const Timer& t = timers[static_cast<TimerId>(i)];
        Track& track = tracks_[i];
        // Only turning on or a new interval restarts the countdown; for example, interval 500
        // enabled at 1200 falls due at 1700.
        if (t.enabled && (!track.enabled || t.interval != track.interval)) {
            track.due = now + CountdownOf(t);
        }
        track.enabled = t.enabled;
        track.interval = t.interval;
    }
}

void TimerSchedule::Ticked(const Timers& timers, TimerId id, long long now) {
    tracks_[Index(id)].enabled = false;  // so that Follow starts it afresh
    Follow(timers, now);
}

long long TimerSchedule::NextTick(TimerId id, long long now, bool includeNow) const {
    const Track& track = tracks_[Index(id)];
    const long long first = includeNow ? now : now + 1;
    if (track.due >= first) return track.due;
    const long long period = std::max(1, track.interval);
    // Rounds up to the first whole period past due that reaches first: due 1000, period 300, now
    // 1500 without includeNow gives first 1501, (501 + 299) / 300 = 2, so 1600.
    return track.due + (first - track.due + period - 1) / period * period;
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
void TimerClock::Sync() { schedule_.Follow(g_.timers, now_); }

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
        // Strict < keeps the lowest index among equal times, so timers due together tick in
        // TimerId order.
        if (at && *at <= limit && (next < 0 || *at < nextAt)) {
            next = i;
            nextAt = *at;
        }
    }
    if (next < 0) {
        // With nothing due, the clock moves on to limit, never back, and marks every timer as
        // having had its turn there.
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
    // The Follow inside Ticked also catches timers that the tick itself enabled, disabled or
    // re-timed.
    schedule_.Ticked(g_.timers, id, now_);
    return id;
}

void TimerClock::AdvanceTo(long long time) {
    while (Step(time)) {
    }
}

}  // namespace vorlane
