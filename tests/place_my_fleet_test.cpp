// Place My Fleet: from every point of the human's placement it gives five
// legal ships, by the level's placement pick fed through the clicks' path,
// so that the state, and then the battle, are those the same clicks give.
#include <string>
#include <vector>

#include "fuzz/game_invariants.h"
#include "support/game_fixture.h"
#include "support/snapshot.h"

namespace vorlane::testing {
namespace {

void ClickShips(GameDriver& d, int ships) {
    const FleetPlan plan = LeftAlignedFleet();
    for (int s = 0; s < ships; ++s) {
        d.Click1(plan[s].anchor);
        d.Click1(GameDriver::Toward(plan[s].anchor, plan[s].heading));
    }
}

// The points of the placement it may start from.
const struct Point {
    const char* name;
    void (*reach)(GameDriver&);
} kPoints[] = {
    {"no ship placed", [](GameDriver&) {}},
    {"two ships placed", [](GameDriver& d) { ClickShips(d, 2); }},
    {"four ships placed", [](GameDriver& d) { ClickShips(d, 4); }},
    {"the Carrier's anchor set", [](GameDriver& d) { d.Click1(At(4, 4)); }},
    {"the Patrol Boat's anchor set",
     [](GameDriver& d) {
         ClickShips(d, 4);
         d.Click1(At(9, 9));
     }},
    // Carrier up column 1 from the bottom, Vorlane up column 0 from row 2:
    // no Submarine fits from the bottom-left corner.
    {"an anchor no ship fits from",
     [](GameDriver& d) {
         d.Click1(At(0, 1));
         d.Click1(At(1, 1));
         d.Click1(At(2, 0));
         d.Click1(At(3, 0));
         d.Click1(At(0, 0));
     }},
    {"after a refused ship", [](GameDriver& d) {
         d.Click1(At(4, 7));
         d.Click1(At(4, 8));
     }},
};

// The computer's placement ticks until the battle opens.
void OpenTheBattle(GameDriver& d) {
    for (int tick = 0; tick < 10'000 && !d.g.battleOn; ++tick) {
        ComputerPlacementTick(d.g);
        ASSERT_EQ(BrokenInvariant(d.g), "") << "tick " << tick;
    }
    ASSERT_TRUE(d.g.battleOn);
}

TEST(PlaceMyFleet, FromEveryPointOfThePlacementAtEveryLevelItPlacesFiveShipsAsClicksWould) {
    for (const Point& point : kPoints) {
        for (int level = 1; level <= kLevelCount; ++level) {
            for (std::uint64_t seed : {1, 2, 3}) {
                SCOPED_TRACE(std::string(point.name) + ", level " + std::to_string(level) + ", seed " +
                             std::to_string(seed));
                GameDriver d(seed);
                SelectLevel(d.g, level);
                point.reach(d);
                ASSERT_TRUE(d.g.placing && d.g.player1Turn);
                const GameState start = d.g;
                const PerShip<ShipState> before = d.g.fleets[kHuman];

                const std::vector<int> clicked = PlaceMyFleet(d.g);

                ASSERT_EQ(BrokenInvariant(d.g), "");
                for (const ShipClass& ship : kFleet) {
                    EXPECT_TRUE(d.g.fleets[kHuman][ship.ship].placement) << ship.gridTag;
                    if (before[ship.ship].placement) {
                        EXPECT_EQ(d.g.fleets[kHuman][ship.ship], before[ship.ship]) << ship.gridTag << " moved";
                    }
                }
                // Handed over to the computer's placement, as the fifth ship's click does.
                EXPECT_FALSE(d.g.player1Turn);
                EXPECT_TRUE(d.g.timers[TimerId::ComputerPlacement].enabled);
                EXPECT_EQ(d.g.shipToPlace[kComputer], Ship::Carrier);
                EXPECT_EQ(d.g.prompt, Text{TextId::PlaceCarrier});

                const Snapshot placed(d.g);
                const ScriptedRandom drawsAfter = d.rnd;
                OpenTheBattle(d);
                const Snapshot battle(d.g);

                // The same cells clicked from the same point, then the same
                // draws for the computer's placement.
                d.g = start;
                for (int cell : clicked) d.Click1(cell);
                d.rnd = drawsAfter;
                ExpectSameSnapshot(placed, Snapshot(d.g));
                OpenTheBattle(d);
                ExpectSameSnapshot(battle, Snapshot(d.g));
            }
        }
    }
}

// An anchor already set stays: the pick goes on from it with a direction.
TEST(PlaceMyFleet, GoesOnFromTheAnchorAlreadySet) {
    GameDriver d;
    d.Click1(At(5, 2));
    d.rnd.PushRoll(1);  // the direction cell: the anchor's right neighbour
    const std::vector<int> clicked = PlaceMyFleet(d.g);
    ASSERT_FALSE(clicked.empty());
    EXPECT_EQ(clicked.front(), At(5, 3));
    EXPECT_EQ(d.g.fleets[kHuman][Ship::Carrier].placement, (ShipPlacement{At(5, 2), Heading::Right}));
}

// The spaced pick of the sixth level keeps the human's anchors off the
// sides of the human's own ships, as it keeps the computer's off its own.
TEST(PlaceMyFleet, TheSixthLevelsPickSpacesTheHumansShips) {
    GameDriver d;
    SelectLevel(d.g, 6);
    ClickShips(d, 1);  // the Carrier along the top line, cells 0 .. 4
    d.rnd.PushCell(10);  // under the Carrier: passed over
    d.rnd.PushCell(5);   // beside its end: passed over
    d.rnd.PushCell(50);  // free all round: the Vorlane's anchor
    d.rnd.PushRoll(1);   // to the right
    const std::vector<int> clicked = PlaceMyFleet(d.g);
    ASSERT_GE(clicked.size(), 2u);
    EXPECT_EQ(clicked[0], 50);
    EXPECT_EQ(d.g.fleets[kHuman][Ship::Vorlane].placement, (ShipPlacement{50, Heading::Right}));
}

TEST(PlaceMyFleet, DoesNothingOutsideTheHumansPlacement) {
    const struct {
        const char* what;
        void (*reach)(GameDriver&);
    } cases[] = {
        {"the computer placing", [](GameDriver& d) { d.PlaceHumanFleet(); }},
        {"the battle", [](GameDriver& d) { d.StartBattle(); }},
        {"the game over",
         [](GameDriver& d) {
             d.StartBattle();
             d.PlayBattleToTheEnd(false);
         }},
        {"no level chosen", [](GameDriver& d) { SelectLevel(d.g, 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameDriver d;
        c.reach(d);
        const Snapshot before(d.g);
        EXPECT_FALSE(MayPlaceMyFleet(d.g));
        EXPECT_TRUE(PlaceMyFleet(d.g).empty());
        ExpectSameSnapshot(before, Snapshot(d.g));
    }
}

// A source that draws one value for ever: the anchor it gives lies on the
// Carrier, so every ship is refused. The command stops at its bound and
// leaves the placement to the player, as it was.
TEST(PlaceMyFleet, StopsAtItsBoundWhenEveryDrawIsRefused) {
    class Stuck final : public RandomSource {
    public:
        float Rnd() override { return 0.025f; }  // cell 2
        void Randomize() override {}
    } stuck;
    GameDriver d;
    ClickShips(d, 1);
    d.g.random = &stuck;
    const std::vector<int> clicked = PlaceMyFleet(d.g);
    EXPECT_EQ(clicked.size(), static_cast<std::size_t>(kPlaceMyFleetClicks));
    EXPECT_EQ(BrokenInvariant(d.g), "");
    EXPECT_EQ(d.g.shipToPlace[kHuman], Ship::Vorlane);
    EXPECT_FALSE(d.g.anchorSet[kHuman]);
    EXPECT_TRUE(MayPlaceMyFleet(d.g));
}

}  // namespace
}  // namespace vorlane::testing
