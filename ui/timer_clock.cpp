/*
 * Drives the window model's five timers in virtual milliseconds. TimerOf maps an id to its Timer
 * in the model, and TickTimer maps it to its handler. TimerClock keeps a Track per timer that
 * mirrors the timer's enabled flag and interval and holds its next due time. Step picks the
 * earliest due timer up to a limit, runs its handler, reschedules it and then calls Sync, because
 * a handler may enable, disable or re-time any timer.
 */
#include "ui/timer_clock.h"

#include "opponent/computer_placement.h"
#include "opponent/turn_driver.h"
#include "ui/reticle.h"
#include "ui/status_display.h"

namespace vorlane {

Timer& TimerOf(WindowModel& w, TimerId id) {
    switch (id) {
        case TimerId::AIPlacement: return w.tmrAIPlacement;
        case TimerId::AIAttack: return w.tmrAIAttack;
        case TimerId::Blinker: return w.tmrBlinker;
        case TimerId::Moves: return w.tmrMoves;
        // Target falls through to the return below, which also catches any value outside the enum.
        case TimerId::Target: break;
    }
    return w.tmrTarget;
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

TimerClock::TimerClock(GameState& g) : g_(g) { Sync(); }

void TimerClock::Sync() {
    for (int i = 0; i < kTimerCount; ++i) {
        const Timer& t = TimerOf(g_.Window, static_cast<TimerId>(i));
        Track& track = tracks_[i];
        // Only a timer that turns on or changes its interval restarts; one that stays enabled at
        // the same interval keeps its due time.
        const bool restart = t.Enabled && (!track.Enabled || t.Interval != track.Interval);
        track.Enabled = t.Enabled;
        track.Interval = t.Interval;
        // An interval of 0 or less counts as 1 ms so that time always moves forward: a timer
        // enabled at 100 with interval 0 is due at 101.
        if (restart) track.Due = now_ + (t.Interval > 0 ? t.Interval : 1);
    }
}

std::optional<TimerId> TimerClock::Step(long long limit) {
    int next = -1;
    for (int i = 0; i < kTimerCount; ++i) {
        // The strict < gives ties to the lowest id: if timers 1 and 3 are both due at 500, timer 1
        // ticks first.
        if (tracks_[i].Enabled && tracks_[i].Due <= limit &&
            (next < 0 || tracks_[i].Due < tracks_[next].Due)) {
            next = i;
        }
    }
    if (next < 0) {
        if (limit > now_) now_ = limit;
        return std::nullopt;
    }
    const TimerId id = static_cast<TimerId>(next);
    // The clock jumps to the tick's due time, not to limit, so the ticked timer's next countdown
    // starts from when it was due.
    now_ = tracks_[next].Due;
    TickTimer(g_, id);
    // The timer that ticked counts again from now, with its current interval.
    const Timer& t = TimerOf(g_.Window, id);
    // Read after the handler ran, so an interval the handler changed takes effect for this timer's
    // next tick.
    tracks_[next].Due = now_ + (t.Interval > 0 ? t.Interval : 1);
    tracks_[next].Interval = t.Interval;
    tracks_[next].Enabled = t.Enabled;
    Sync();
    return id;
}

void TimerClock::AdvanceTo(long long time) {
    // Step returns nothing once no timer is due by time, and on that call it also moves the clock
    // to time.
    while (Step(time)) {
    }
}

}  // namespace vorlane
