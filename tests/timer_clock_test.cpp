// The countdown rule of the game's timers in virtual time: what tools and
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
        d.g.timers[TimerId::ComputerPlacement] = {};
        d.g.timers[TimerId::ComputerAttack] = {};
        d.g.timers[TimerId::AimRing] = {};
        d.g.timers[TimerId::Blinker] = {true, 10};
        d.g.timers[TimerId::MoveCount] = {true, 10};
        TimerClock clock(d.g, wakes);

        EXPECT_EQ(clock.Step(10), TimerId::Blinker);
        EXPECT_EQ(clock.Now(), 10);
        // The event: it changes a board, so the counters have something to
        // count, and it enables the computer's placement timer.
        d.g.boards[kHuman].Set(0, 0, {std::nullopt, Mark::Miss});
        d.g.timers[TimerId::ComputerPlacement] = {true, 5};
        clock.Sync();

        EXPECT_EQ(clock.Step(10), TimerId::MoveCount) << "the counters' tick at 10 ms";
        EXPECT_EQ(clock.Now(), 10);
        EXPECT_EQ(Caption(d.g, layout::LabelId::PlayerMoves), "Moves Made: 1");
        EXPECT_EQ(clock.Step(14), std::nullopt);
        const std::optional<TimerId> placement = clock.Step(15);
        EXPECT_EQ(placement, TimerId::ComputerPlacement) << "the placement timer counts 5 ms from the event";
        EXPECT_EQ(clock.Now(), 15);
    }
}

}  // namespace
}  // namespace vorlane::testing
