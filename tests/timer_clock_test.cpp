// The countdown rule of the window's timers in virtual time: what tools and
// tests see must be what the window's real timers do.
#include <optional>

#include "support/game_fixture.h"

namespace vorlane::testing {
namespace {

// Two timers fall due at one moment; the first ticks, then an event (a
// click, a menu command) comes before the clock is stepped on. A real
// window still runs the second timer's tick at that moment; an event must
// neither drop it nor put it off. A timer the event enables counts its
// interval from the event.
TEST(TimerClock, AnEventBetweenTwoTicksOfOneMomentLosesNeitherTick) {
    for (const TimerClock::Wakes wakes : {TimerClock::Wakes::EveryTick, TimerClock::Wakes::ForChange}) {
        SCOPED_TRACE(wakes == TimerClock::Wakes::EveryTick ? "every tick" : "ticks that change something");
        GameDriver d;
        // Two timers whose every tick changes something: the blinker while
        // the fleet is placed, and the counters once a cell was fired at.
        d.g.Window.tmrAIPlacement = {};
        d.g.Window.tmrAIAttack = {};
        d.g.Window.tmrTarget = {};
        d.g.Window.tmrBlinker = {true, 10};
        d.g.Window.tmrMoves = {true, 10};
        TimerClock clock(d.g, wakes);

        EXPECT_EQ(clock.Step(10), TimerId::Blinker);
        EXPECT_EQ(clock.Now(), 10);
        // The event: it changes a board, so the counters have something to
        // count, and it enables the computer's placement timer.
        d.g.Board1.Set(0, 0, code::Miss);
        d.g.Window.tmrAIPlacement = {true, 5};
        clock.Sync();

        EXPECT_EQ(clock.Step(10), TimerId::Moves) << "the counters' tick at 10 ms";
        EXPECT_EQ(clock.Now(), 10);
        EXPECT_EQ(d.g.Window.lblMoves[0].Caption, "Moves Made: 1");
        EXPECT_EQ(clock.Step(14), std::nullopt);
        const std::optional<TimerId> placement = clock.Step(15);
        EXPECT_EQ(placement, TimerId::AIPlacement) << "the placement timer counts 5 ms from the event";
        EXPECT_EQ(clock.Now(), 15);
    }
}

}  // namespace
}  // namespace vorlane::testing
