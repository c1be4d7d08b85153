// The ring that marks the computer's aim: hidden until the battle, then
// shown and moved to every cell the computer aims at.
#include "support/game_fixture.h"

namespace vorlane::testing {
namespace {

using Reticle = GameFixture;

TEST_F(Reticle, StaysParkedAndHiddenDuringPlacementThenShowsInTheBattle) {
    EXPECT_TRUE(g.Window.frmTarget.Visible) << "shown by start-up";
    TimerClock clock(g);
    clock.AdvanceTo(500);
    EXPECT_FALSE(g.Window.frmTarget.Visible);
    EXPECT_TRUE(g.Window.frmTarget.Parked);
    EXPECT_TRUE(g.Window.tmrTarget.Enabled);

    StartBattle();
    clock.Sync();
    EXPECT_FALSE(g.Window.frmTarget.Visible);
    clock.AdvanceTo(1000);
    EXPECT_TRUE(g.Window.frmTarget.Visible);
    EXPECT_TRUE(g.Window.MainWindowActivated);
    EXPECT_FALSE(g.Window.tmrTarget.Enabled);

    Click2(99);
    ComputerFiresAt(At(2, 7));
    EXPECT_FALSE(g.Window.frmTarget.Parked);
    EXPECT_EQ(g.Window.frmTarget.AimCell, At(2, 7));
    EXPECT_TRUE(g.Window.frmTarget.Visible);

    // New Game shows it, and its timer's first tick hides it again.
    mnuReset_Click(g);
    clock.Sync();
    EXPECT_TRUE(g.Window.frmTarget.Visible);
    clock.AdvanceTo(clock.Now() + 500);
    EXPECT_FALSE(g.Window.frmTarget.Visible);
    EXPECT_TRUE(g.Window.frmTarget.Parked);
}

}  // namespace
}  // namespace vorlane::testing
