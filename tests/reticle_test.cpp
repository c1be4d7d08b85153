// The ring that marks the computer's aim: hidden until the battle, then
// shown and moved to every cell the computer aims at.
#include "support/game_fixture.h"

namespace vorlane::testing {
namespace {

using Reticle = GameFixture;

TEST_F(Reticle, StaysParkedAndHiddenDuringPlacementThenShowsInTheBattle) {
    EXPECT_TRUE(g.aimRing.shown) << "shown by start-up";
    TimerClock clock(g);
    clock.AdvanceTo(500);
    EXPECT_FALSE(g.aimRing.shown);
    EXPECT_TRUE(g.aimRing.parked);
    EXPECT_TRUE(g.timers[TimerId::AimRing].enabled);

    StartBattle();
    clock.Sync();
    EXPECT_FALSE(g.aimRing.shown);
    clock.AdvanceTo(1000);
    EXPECT_TRUE(g.aimRing.shown);
    EXPECT_TRUE(g.requests.raiseMainWindow);
    EXPECT_FALSE(g.timers[TimerId::AimRing].enabled);

    Click2(99);
    ComputerFiresAt(At(2, 7));
    EXPECT_FALSE(g.aimRing.parked);
    EXPECT_EQ(g.aimRing.cell, At(2, 7));
    EXPECT_TRUE(g.aimRing.shown);

    // New Game shows it, and its timer's first tick hides it again.
    NewGame(g);
    clock.Sync();
    EXPECT_TRUE(g.aimRing.shown);
    clock.AdvanceTo(clock.Now() + 500);
    EXPECT_FALSE(g.aimRing.shown);
    EXPECT_TRUE(g.aimRing.parked);
}

}  // namespace
}  // namespace vorlane::testing
