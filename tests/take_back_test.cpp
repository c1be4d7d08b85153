// Taking back the anchor of the ship being placed: the anchor goes, the
// prompt asks for the same ship again, nothing else changes; outside the
// human's placement with an anchor set it does nothing.
#include "support/game_fixture.h"
#include "support/snapshot.h"
#include "view/texts.h"

namespace vorlane::testing {
namespace {

using layout::LabelId;

TEST(TakeBackAnchor, ClearsTheAnchorAndAsksForTheSameShipAgain) {
    const struct {
        const char* what;
        int shipsBefore;  // of the left-aligned fleet, placed by clicks
        int anchor;
        const char* prompt;
    } cases[] = {
        // The first ship is asked for as after a refused one.
        {"the Carrier", 0, At(4, 4), "Place Your 'Carrier'."},
        {"the Submarine", 2, At(4, 6), "Place Your 'Submarine'."},
        {"the Patrol Boat", 4, At(9, 9), "Place Your 'Patrol Boat'."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameDriver d;
        const FleetPlan plan = LeftAlignedFleet();
        for (int s = 0; s < c.shipsBefore; ++s) {
            d.Click1(plan[s].anchor);
            d.Click1(GameDriver::Toward(plan[s].anchor, plan[s].heading));
        }
        d.Click1(c.anchor);
        ASSERT_EQ(ViewOf(d.g).cells[kHuman][c.anchor], Picture::Smoke);
        Snapshot expected(d.g);
        expected.state.anchorSet[kHuman] = false;

        TakeBackAnchor(d.g);

        EXPECT_EQ(Caption(d.g, LabelId::PromptLine), c.prompt);
        expected.state.prompt = d.g.prompt;
        expected.view = ViewOf(expected.state);
        ExpectSameSnapshot(expected, Snapshot(d.g));
        EXPECT_EQ(ViewOf(d.g).cells[kHuman][c.anchor], Picture::Grid);

        // The next click is an anchor again, not a direction.
        d.Click1(At(0, 9));
        EXPECT_TRUE(d.g.anchorSet[kHuman]);
        EXPECT_EQ(d.g.anchorCell, At(0, 9));
        EXPECT_EQ(d.g.fleets[kHuman][*d.g.shipToPlace[kHuman]].placement, std::nullopt);
    }
}

TEST(TakeBackAnchor, DoesNothingWithoutAnAnchorToTakeBack) {
    const struct {
        const char* what;
        void (*reach)(GameDriver&);
    } cases[] = {
        {"placing, no anchor set", [](GameDriver& d) {
             d.Click1(0);
             d.Click1(1);
         }},
        {"placing after a refused ship", [](GameDriver& d) {
             d.Click1(At(4, 7));
             d.Click1(At(4, 8));
         }},
        {"the computer placing", [](GameDriver& d) { d.PlaceHumanFleet(); }},
        {"the computer placing, its anchor set",
         [](GameDriver& d) {
             d.PlaceHumanFleet();
             d.ComputerAnchorTick(At(3, 3));
         }},
        {"the battle", [](GameDriver& d) { d.StartBattle(); }},
        {"the game over", [](GameDriver& d) {
             d.StartBattle();
             d.PlayBattleToTheEnd(true);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameDriver d;
        c.reach(d);
        const Snapshot before(d.g);
        TakeBackAnchor(d.g);
        ExpectSameSnapshot(before, Snapshot(d.g));
    }
}

// The right button takes back an anchor that is set; without one it counts
// as any button does: the same state as a left release.
TEST(TakeBackAnchor, TheRightButtonTakesBackAnAnchorOrElseCountsAsAnyButton) {
    const struct {
        const char* what;
        bool anchorFirst;
        bool takesBack;
    } cases[] = {{"an anchor set", true, true}, {"no anchor set", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameDriver d;
        if (c.anchorFirst) d.Click1(At(4, 4));
        GameState left = d.g;
        PlayerCellRightReleased(d.g, At(4, 5));
        if (c.takesBack) {
            TakeBackAnchor(left);
        } else {
            PlayerCellReleased(left, At(4, 5));
        }
        ExpectSameSnapshot(Snapshot(left), Snapshot(d.g));
        EXPECT_EQ(d.g.anchorSet[kHuman], !c.takesBack);
    }
}

}  // namespace
}  // namespace vorlane::testing
