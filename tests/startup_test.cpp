// Start-up, New Game and the state they leave behind.
#include <functional>
#include <set>

#include "support/game_fixture.h"
#include "view/texts.h"

namespace vorlane::testing {
namespace {

using Starting = GameFixture;

using layout::LabelId;

// Checks everything StartUp and NewGame must leave behind: empty boards on both sides, placement
// on with Player 1 to place the Carrier, the placement and attack timers off, and every ship whole
// and unplaced with its pictures parked off the board at -500.
void ExpectFreshGame(const GameState& g) {
    const WindowView view = ViewOf(g);
    for (int i = 0; i < kCells; ++i) {
        EXPECT_EQ(g.boards[kHuman][i], Cell{}) << i;
        EXPECT_EQ(g.boards[kComputer][i], Cell{}) << i;
        EXPECT_EQ(view.cells[kHuman][i], Picture::Grid) << i;
        EXPECT_EQ(view.cells[kComputer][i], Picture::Grid2) << i;
    }
    EXPECT_TRUE(g.placing);
    EXPECT_FALSE(g.battleOn);
    EXPECT_TRUE(g.player1Turn);
    EXPECT_FALSE(g.player2Turn);
    EXPECT_FALSE(g.computerTurn);
    EXPECT_FALSE(g.targetMode);
    EXPECT_FALSE(g.timers[TimerId::ComputerPlacement].enabled);
    EXPECT_FALSE(g.timers[TimerId::ComputerAttack].enabled);
    EXPECT_EQ(English(view.turnLine.text), "Player 1's Turn");
    EXPECT_EQ(English(view.promptLine.text), "Place Your 'Aircraft Carrier'.");
    EXPECT_EQ(view.boardBackground[kHuman], Picture::BGWater);
    EXPECT_EQ(view.boardBackground[kComputer], Picture::BGWater);
    EXPECT_EQ(view.boardHeader[kHuman].back, colour::Red);
    EXPECT_EQ(view.boardHeader[kComputer].back, colour::Black);
    for (int side = 0; side < 2; ++side) {
        for (const ShipClass& ship : kFleet) {
            EXPECT_FALSE(g.fleets[side][ship.ship].sunk);
            EXPECT_EQ(g.fleets[side][ship.ship].health, ship.length);
            EXPECT_FALSE(g.fleets[side][ship.ship].placement);
            EXPECT_EQ(view.fleetStatus[side][ship.ship].back, colour::WindowBackground);
            for (const ShipPicture& picture : view.shipPictures[side][ship.ship]) {
                EXPECT_FALSE(picture.shown) << ship.gridTag;
                EXPECT_EQ(picture.box.Left, -500);
                EXPECT_EQ(picture.box.Top, -500);
            }
        }
        // Both sides start placing from the Carrier, with no anchor chosen yet.
        EXPECT_EQ(g.shipToPlace[side], Ship::Carrier);
        EXPECT_FALSE(g.anchorSet[side]);
    }
}

TEST_F(Starting, LeavesTheHumanToPlaceTheCarrierAtNormal) {
    ScriptedRandom fresh;
    GameState s(fresh);
    StartUp(s);
    ExpectFreshGame(s);
    EXPECT_EQ(s.level, 3);
    const WindowView view = ViewOf(s);
    // Level 3 lights button index 2, so button n stands for level n + 1.
    EXPECT_TRUE(view.levelButtons[2].on);
    for (int n : {0, 1, 3, 4, 5}) EXPECT_FALSE(view.levelButtons[n].on);
    EXPECT_EQ(Caption(s, LabelId::ComputerHeader), "P2 (Normal)");
    // Start-up writes a ": None :" line, while NewGame leaves the log empty.
    EXPECT_EQ(EnglishMoveLog(view), ": None :\r\n");
    // huntParity comes from a random draw, so only its range is checked.
    EXPECT_TRUE(s.huntParity == 0 || s.huntParity == 1);
    EXPECT_TRUE(s.aimRing.shown);
    EXPECT_TRUE(s.timers[TimerId::AimRing].enabled);
    EXPECT_TRUE(s.requests.sounds.empty()) << "nothing is heard before the first hit";
}

TEST_F(Starting, NamesEveryCellByColumnLetterAndRowNumber) {
    // The first argument of At sets the row number and the second the column letter: At(4, 2) is
    // C5 and At(9, 0) is A10.
    EXPECT_EQ(CellName(At(0, 0)), "A1");
    EXPECT_EQ(CellName(At(9, 0)), "A10");
    EXPECT_EQ(CellName(At(0, 9)), "J1");
    EXPECT_EQ(CellName(At(9, 9)), "J10");
    EXPECT_EQ(CellName(At(4, 2)), "C5");
    std::set<std::string> names;
    for (int i = 0; i < kCells; ++i) names.insert(CellName(i));
    // 100 distinct names over all kCells cells mean no two cells share a name.
    EXPECT_EQ(names.size(), 100u);
}

TEST_F(Starting, ReadsBeyondTheBoardEdgeSeeWater) {
    StartBattle();
    Click2(At(5, 5));
    ComputerFiresAt(At(9, 0));  // a hit on the Carrier in the corner
    // Reads one and two cells beyond each edge and corner give an empty Cell, but writes outside
    // the board throw.
    for (int d : {1, 2}) {
        for (auto [r, c] : {std::pair{-d, 0}, {9 + d, 0}, {0, -d}, {0, 9 + d}, {9 + d, 9 + d},
                            {-d, -d}}) {
            EXPECT_EQ(g.boards[kHuman](r, c), Cell{});
            EXPECT_EQ(g.boards[kComputer](r, c), Cell{});
        }
    }
    EXPECT_THROW(g.boards[kHuman].Set(10, 0, {Ship::Carrier}), std::out_of_range);
    EXPECT_THROW(g.boards[kComputer].Set(0, -1, {Ship::Carrier}), std::out_of_range);
}

// New Game from each phase of a game: everything but the score and the
// level goes back to the start, and nothing under way carries on.
TEST_F(Starting, NewGameFromEveryPhaseStartsAfresh) {
    // Each case pairs a label for SCOPED_TRACE with a function that drives a new driver into that
    // phase.
    struct Case {
        const char* phase;
        std::function<void(GameDriver&)> reach;
    };
    const std::vector<Case> cases = {
        {"anchor set", [](GameDriver& f) { f.Click1(0); }},
        {"half the human's fleet", [](GameDriver& f) {
             // Anchor and heading clicks for the first two ships, laid out as LeftAlignedFleet
             // lays them.
             f.Click1(0); f.Click1(1); f.Click1(20); f.Click1(21);
         }},
        {"the computer placing", [](GameDriver& f) {
             // The human's fleet stands, and the computer has placed its first ship and chosen the
             // next anchor, so placement is half done.
             f.PlaceHumanFleet();
             f.ComputerAnchorTick(0);
             f.ComputerDirectionTick(1);
             f.ComputerAnchorTick(20);
         }},
        {"the human to fire", [](GameDriver& f) { f.StartBattle(); }},
        {"the computer to fire", [](GameDriver& f) { f.StartBattle(); f.Click2(55); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        // A new driver for each case keeps one phase's state out of the next.
        GameDriver f;
        // A nonzero score is set before the game moves on, so the test can show NewGame keeps it.
        f.g.wins[kComputer] = 4;
        f.g.losses[kHuman] = 4;
        c.reach(f);
        NewGame(f.g);
        ExpectFreshGame(f.g);
        EXPECT_EQ(EnglishMoveLog(ViewOf(f.g)), "");
        // GameDriver selects level 1 when it is built, and NewGame keeps the level.
        EXPECT_EQ(f.g.level, 1);
        EXPECT_EQ(f.g.wins[kComputer], 4);
        EXPECT_EQ(f.g.losses[kHuman], 4);
        EXPECT_EQ(Caption(f.g, LabelId::ComputerWins), "Wins: 4");
        // Timers that would carry the old game on stay off.
        TimerClock clock(f.g);
        // Five seconds of virtual time would let any timer left running place computer ships or
        // mark misses; the checks below show that none did.
        clock.AdvanceTo(5000);
        for (int i = 0; i < kCells; ++i) EXPECT_FALSE(f.g.boards[kComputer][i].ship) << i;
        EXPECT_EQ(f.CellsMarked(kHuman, Mark::Miss).size(), 0u);
        EXPECT_EQ(Caption(f.g, LabelId::PromptLine), "Place Your 'Aircraft Carrier'.");
    }
}

}  // namespace
}  // namespace vorlane::testing
