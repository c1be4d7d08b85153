// The human places the fleet on board 1: two clicks a ship, refusals, the
// ship pictures, and the hand-over to the computer after the fifth ship.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "support/game_fixture.h"
#include "support/placement_expectations.h"
#include "support/snapshot.h"
#include "game/grid_print.h"
#include "view/texts.h"

namespace vorlane::testing {
namespace {

using layout::LabelId;

using HumanPlacement = GameFixture;

// The cells of board 1 that the grid print writes as `code`, sorted.
std::vector<int> Cells(GameDriver& d, int code) {
    std::vector<int> cells;
    for (int i = 0; i < kCells; ++i) {
        if (GridCode(d.g.boards[kHuman][i], kHuman) == code) cells.push_back(i);
    }
    return cells;
}

std::string PromptOf(Ship ship) { return English({kShipTexts[ship].placePrompt}); }

// Ships placed before the one under test, as (anchor click, second click).
using Clicks = std::vector<std::pair<int, int>>;

void PlaceByClicks(GameDriver& d, const Clicks& ships) {
    for (auto [anchor, second] : ships) {
        d.Click1(anchor);
        d.Click1(second);
    }
}

Ship CurrentShip(const GameState& g) {
    if (g.shipToPlace[kHuman]) return *g.shipToPlace[kHuman];
    ADD_FAILURE() << "no ship to place";
    return Ship::Carrier;
}

TEST_F(HumanPlacement, FirstClickSetsTheAnchorUnderSmokeAndAClickOnItKeepsIt) {
    const int anchor = At(4, 3);  // index 53
    Click1(anchor);
    EXPECT_EQ(ViewOf(g).cells[kHuman][anchor], Picture::Smoke);
    EXPECT_EQ(Caption(g, LabelId::PromptLine), kPickDirection);
    EXPECT_TRUE(g.anchorSet[kHuman]);
    EXPECT_EQ(g.anchorRow, 4);
    EXPECT_EQ(g.anchorColumn, 3);
    EXPECT_EQ(g.anchorCell, 53);
    EXPECT_EQ(g.shipToPlace[kHuman], Ship::Carrier);
    for (int i = 0; i < kCells; ++i) {
        EXPECT_EQ(GridCode(g.boards[kHuman][i], kHuman), 0) << i;
        if (i == anchor) continue;
        EXPECT_EQ(ViewOf(g).cells[kHuman][i], Picture::Grid) << i;
    }

    const Snapshot before(g);
    Click1(anchor);
    ExpectSameSnapshot(before, Snapshot(g));
    Click1(anchor);
    ExpectSameSnapshot(before, Snapshot(g));

    // The anchor survived: the Carrier runs from it toward the next click.
    Click1(At(4, 9));
    EXPECT_EQ(Cells(*this, 1), (std::vector<int>{53, 54, 55, 56, 57}));
    EXPECT_EQ(Caption(g, LabelId::PromptLine), "Place Your 'Vorlane'.");
    EXPECT_EQ(ViewOf(g).cells[kHuman][anchor], Picture::Grid);
    EXPECT_EQ(ViewOf(g).cells[kHuman][At(4, 9)], Picture::Grid);
}

// How much room each ship needs beyond its anchor, tried at the limit and
// one cell past it. A refused ship leaves the board as it was.
TEST_F(HumanPlacement, EdgeLimitsFollowTheShipsLength) {
    // Earlier ships kept to the top right, out of the way.
    const Clicks none{};
    const Clicks carrier{{5, 6}};                                  // row 9, columns 5..9
    const Clicks toSubmarine{{5, 6}, {16, 17}};                    // + row 8, columns 6..9
    const Clicks toDestroyer{{5, 6}, {16, 17}, {27, 28}};          // + row 7, columns 7..9
    const Clicks toPatrolBoat{{5, 6}, {16, 17}, {27, 28}, {37, 38}};  // + row 6, columns 7..9
    struct Case {
        const char* name;
        const Clicks& before;
        Ship ship;
        int anchor, second;
        std::vector<int> cells;  // empty: refused at the edge
    };
    const std::vector<Case> cases = {
        {"Carrier at column 5 to the right", none, Ship::Carrier, At(4, 5), At(4, 9),
         {55, 56, 57, 58, 59}},
        {"Carrier at column 6 to the right", none, Ship::Carrier, At(4, 6), At(4, 7), {}},
        {"Carrier at column 4 to the left", none, Ship::Carrier, At(4, 4), At(4, 0),
         {50, 51, 52, 53, 54}},
        {"Carrier at column 3 to the left", none, Ship::Carrier, At(4, 3), At(4, 2), {}},
        {"Carrier at row 5 upward", none, Ship::Carrier, At(5, 2), At(9, 2), {2, 12, 22, 32, 42}},
        {"Carrier at row 6 upward", none, Ship::Carrier, At(6, 2), At(7, 0), {}},
        {"Carrier at row 4 downward", none, Ship::Carrier, At(4, 2), At(0, 9),
         {52, 62, 72, 82, 92}},
        {"Carrier at row 3 downward", none, Ship::Carrier, At(3, 2), At(2, 2), {}},
        {"Vorlane at row 3 downward", carrier, Ship::Vorlane, At(3, 4), At(0, 0),
         {64, 74, 84, 94}},
        {"Vorlane at row 2 downward", carrier, Ship::Vorlane, At(2, 4), At(1, 4), {}},
        {"Vorlane at row 6 upward", carrier, Ship::Vorlane, At(6, 0), At(7, 0), {0, 10, 20, 30}},
        {"Vorlane at row 7 upward", carrier, Ship::Vorlane, At(7, 0), At(8, 0), {}},
        {"Vorlane at column 6 to the right", carrier, Ship::Vorlane, At(0, 6), At(0, 7),
         {96, 97, 98, 99}},
        {"Vorlane at column 7 to the right", carrier, Ship::Vorlane, At(0, 7), At(0, 8), {}},
        {"Submarine at column 2 to the left", toSubmarine, Ship::Submarine, At(4, 2), At(4, 1),
         {50, 51, 52}},
        {"Submarine at column 1 to the left", toSubmarine, Ship::Submarine, At(4, 1), At(4, 0),
         {}},
        {"Submarine at column 7 to the right", toSubmarine, Ship::Submarine, At(0, 7), At(0, 8),
         {97, 98, 99}},
        {"Submarine at column 8 to the right", toSubmarine, Ship::Submarine, At(1, 8), At(1, 9),
         {}},
        {"Destroyer at column 2 to the left", toDestroyer, Ship::Destroyer, At(4, 2), At(4, 1),
         {50, 51, 52}},
        {"Destroyer at column 1 to the left", toDestroyer, Ship::Destroyer, At(4, 1), At(4, 0),
         {}},
        {"Destroyer at row 1 downward", toDestroyer, Ship::Destroyer, At(1, 3), At(0, 3), {}},
        {"Destroyer at row 2 downward", toDestroyer, Ship::Destroyer, At(2, 3), At(0, 3),
         {73, 83, 93}},
        {"Patrol Boat at row 9 downward", toPatrolBoat, Ship::PatrolBoat, At(9, 0), At(3, 7),
         {0, 10}},
        {"Patrol Boat at column 9 to the left", toPatrolBoat, Ship::PatrolBoat, At(0, 9),
         At(0, 0), {98, 99}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameDriver d;
        PlaceByClicks(d, c.before);
        ASSERT_EQ(CurrentShip(d.g), c.ship);
        const Snapshot before(d.g);
        const ShipClass& info = ClassOf(c.ship);
        d.Click1(c.anchor);
        d.Click1(c.second);
        if (c.cells.empty()) {
            EXPECT_EQ(Caption(d.g, LabelId::PromptLine), PromptOf(c.ship));
            EXPECT_EQ(d.g.boards, before.state.boards);
            EXPECT_EQ(d.g.shipToPlace[kHuman], c.ship);
            EXPECT_FALSE(d.g.anchorSet[kHuman]);
        } else {
            EXPECT_EQ(Cells(d, info.gridCode), c.cells);
            for (int i : c.cells) EXPECT_EQ(GridTag(d.g.boards[kHuman][i]), std::string(info.gridTag)) << i;
            EXPECT_NE(d.g.shipToPlace[kHuman], c.ship);
        }
    }
}

// Every refusal keeps the ships already placed and the ship in hand, clears
// the anchor, repaints the attempt and ends with the ship's prompt (or the
// Vorlane's own message when it runs into a ship to the right).
TEST_F(HumanPlacement, RefusalWritesNothingAndKeepsTheSameShip) {
    const Clicks none{};
    const Clicks carrierMid{{At(5, 3), At(5, 4)}};  // row 5, columns 3..7 (cells 43..47)
    const Clicks toSubmarine{{At(5, 3), At(5, 4)}, {At(0, 0), At(0, 1)}};  // + row 0, 0..3
    struct Case {
        const char* name;
        const Clicks& before;
        std::vector<int> clicks;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {"Carrier off the right edge", none, {At(4, 6), At(4, 7)}, "Place Your 'Carrier'."},
        {"Carrier off the top edge", none, {At(6, 2), At(9, 2)}, "Place Your 'Carrier'."},
        {"Vorlane off the right edge", carrierMid, {At(0, 7), At(0, 8)},
         "Place Your 'Vorlane'."},
        {"first click on a ship", carrierMid, {At(5, 5)}, "Place Your 'Vorlane'."},
        {"second click on a ship the Vorlane would not reach", carrierMid,
         {At(1, 0), At(5, 5)}, "Place Your 'Vorlane'."},
        {"second click on a ship right of the anchor", carrierMid, {At(5, 2), At(5, 3)},
         "Place Your 'Vorlane'."},
        {"Vorlane overlapping to the right", carrierMid, {At(5, 1), At(5, 2)}, kVorlaneCollided},
        {"Vorlane overlapping to the right, clicked two cells off", carrierMid, {At(5, 0), At(5, 2)},
         kVorlaneCollided},
        {"Vorlane overlapping to the left", carrierMid, {At(5, 9), At(5, 8)},
         "Place Your 'Vorlane'."},
        {"Vorlane overlapping upward", carrierMid, {At(2, 4), At(3, 4)}, "Place Your 'Vorlane'."},
        {"Vorlane overlapping downward", carrierMid, {At(8, 4), At(7, 4)},
         "Place Your 'Vorlane'."},
        {"Submarine overlapping to the right", toSubmarine, {At(5, 1), At(5, 2)},
         "Place Your 'Submarine'."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameDriver d;
        PlaceByClicks(d, c.before);
        const Ship ship = CurrentShip(d.g);
        const Snapshot before(d.g);

        for (int i : c.clicks) d.Click1(i);

        EXPECT_EQ(Caption(d.g, LabelId::PromptLine), c.shown);
        EXPECT_FALSE(d.g.anchorSet[kHuman]);
        const Snapshot after(d.g);
        EXPECT_EQ(after.state.boards, before.state.boards);
        EXPECT_EQ(after.state.fleets, before.state.fleets);
        EXPECT_EQ(after.state.shipToPlace, before.state.shipToPlace) << "the ship to place changed";
        EXPECT_EQ(after.state.placing, before.state.placing) << "phase changed";
        EXPECT_EQ(after.state.player1Turn, before.state.player1Turn) << "turn changed";
        EXPECT_TRUE(after.view.shipPictures == before.view.shipPictures) << "a ship picture moved";
        EXPECT_EQ(after.view.turnLine, before.view.turnLine);
        for (int i = 0; i < kCells; ++i) {
            EXPECT_EQ(ViewOf(d.g).cells[kHuman][i], Picture::Grid) << i;
        }

        // The same ship starts again from a new first click.
        d.Click1(At(0, 9));
        EXPECT_TRUE(d.g.anchorSet[kHuman]);
        EXPECT_EQ(d.g.anchorCell, At(0, 9));
        EXPECT_EQ(ViewOf(d.g).cells[kHuman][At(0, 9)], Picture::Smoke);
        EXPECT_EQ(CurrentShip(d.g), ship);
    }
}

// The ship runs from the anchor toward the second click; rows are compared
// first, so a click off both the anchor's row and column gives up or down.
// The picture's anchor-side edge lies on the anchor cell's outer edge.
TEST_F(HumanPlacement, DirectionFollowsRowsFirstAndThePictureLinesUpWithTheAnchor) {
    const int anchor = At(5, 4);  // cell 44: left 2400, top 2640
    const int carrier = PictureLength(5);
    ASSERT_EQ(carrier, 1815);
    struct Case {
        const char* name;
        int second;
        std::vector<int> cells;
        bool vertical;
        int left, top;
    };
    const std::vector<Case> cases = {
        {"up, clicked up and to the right", At(7, 9), {4, 14, 24, 34, 44}, true, 2400, 1200},
        {"up, clicked up and to the left", At(6, 0), {4, 14, 24, 34, 44}, true, 2400, 1200},
        {"up, clicked straight above", At(9, 4), {4, 14, 24, 34, 44}, true, 2400, 1200},
        {"down, clicked down and to the right", At(2, 8), {44, 54, 64, 74, 84}, true, 2400, 2640},
        {"down, clicked down and to the left", At(0, 0), {44, 54, 64, 74, 84}, true, 2400, 2640},
        {"right, next cell", At(5, 5), {44, 45, 46, 47, 48}, false, 2400, 2640},
        {"right, far cell", At(5, 9), {44, 45, 46, 47, 48}, false, 2400, 2640},
        {"left, next cell", At(5, 3), {40, 41, 42, 43, 44}, false, 960, 2640},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameDriver d;
        d.Click1(anchor);
        d.Click1(c.second);
        EXPECT_EQ(Cells(d, 1), c.cells);
        for (int i : c.cells) EXPECT_STREQ(GridTag(d.g.boards[kHuman][i]), "Carrier") << i;

        const WindowView view = ViewOf(d.g);
        const auto& pictures = view.shipPictures[kHuman][Ship::Carrier];
        const ShipPicture& shown = pictures[c.vertical ? kUpright : kAcross];
        const ShipPicture& other = pictures[c.vertical ? kAcross : kUpright];
        EXPECT_EQ(shown.box.Left, c.left);
        EXPECT_EQ(shown.box.Top, c.top);
        EXPECT_EQ(shown.box.Width, c.vertical ? 375 : carrier);
        EXPECT_EQ(shown.box.Height, c.vertical ? carrier : 375);
        EXPECT_TRUE(shown.shown);
        EXPECT_FALSE(other.shown);
        EXPECT_EQ(other.box.Left, -500);
        EXPECT_FALSE(ViewOf(d.g).shipPictures[1][Ship::Carrier][kAcross].shown);
        EXPECT_FALSE(ViewOf(d.g).shipPictures[1][Ship::Carrier][kUpright].shown);
        EXPECT_EQ(ViewOf(d.g).shipPictures[1][Ship::Carrier][kAcross].box.Left, -500);
        EXPECT_EQ(ViewOf(d.g).shipPictures[1][Ship::Carrier][kUpright].box.Left, -500);
    }
}

// A whole fleet in all four directions, ships touching side by side and end
// to end: codes, tags, prompts and the five pictures over their cells.
TEST_F(HumanPlacement, FleetOfTouchingShipsStandsWithItsPictures) {
    struct Step {
        Ship ship;
        int anchor, second;
        std::vector<int> cells;
        bool vertical;
        int left, top;
        const char* promptAfter;
    };
    const std::vector<Step> steps = {
        // Carrier along the top line, columns 0..4, running right.
        {Ship::Carrier, 0, 1, {0, 1, 2, 3, 4}, false, CellLeft(0), CellTop(0),
         "Place Your 'Vorlane'."},
        // Vorlane end to end with it, columns 8..5, running left.
        {Ship::Vorlane, 8, 6, {5, 6, 7, 8}, false, CellLeft(5), CellTop(8),
         "Place Your 'Submarine'."},
        // Submarine under the Carrier's end, column 0, running down.
        {Ship::Submarine, 10, At(0, 3), {10, 20, 30}, true, CellLeft(10), CellTop(10),
         "Place Your 'Destroyer'."},
        // Destroyer from the bottom line up, column 1.
        {Ship::Destroyer, 91, At(5, 1), {71, 81, 91}, true, CellLeft(91), CellTop(71),
         "Place Your 'Patrol Boat'."},
        // Patrol Boat beside the Carrier and the Submarine.
        {Ship::PatrolBoat, 11, 12, {11, 12}, false, CellLeft(11), CellTop(11),
         "Place Your 'Carrier'."},
    };
    for (const Step& s : steps) {
        const ShipClass& info = ClassOf(s.ship);
        SCOPED_TRACE(info.gridTag);
        ASSERT_EQ(CurrentShip(g), s.ship);
        Click1(s.anchor);
        Click1(s.second);
        EXPECT_EQ(Caption(g, LabelId::PromptLine), s.promptAfter);
        EXPECT_EQ(Cells(*this, info.gridCode), s.cells);
        const ShipPicture picture = ViewOf(g).shipPictures[kHuman][s.ship][s.vertical ? kUpright : kAcross];
        const layout::Rect& box = picture.box;
        EXPECT_EQ(box.Left, s.left);
        EXPECT_EQ(box.Top, s.top);
        EXPECT_EQ(s.vertical ? box.Height : box.Width, PictureLength(info.length));
        EXPECT_EQ(s.vertical ? box.Width : box.Height, 375);
        EXPECT_TRUE(picture.shown);
    }
    std::vector<int> covered;
    for (const Step& s : steps) {
        for (int i : s.cells) {
            covered.push_back(i);
            EXPECT_EQ(GridTag(g.boards[kHuman][i]), std::string(ClassOf(s.ship).gridTag)) << i;
        }
    }
    for (int i = 0; i < kCells; ++i) {
        EXPECT_EQ(ViewOf(g).cells[kHuman][i], Picture::Grid) << i;
        if (std::find(covered.begin(), covered.end(), i) != covered.end()) continue;
        EXPECT_EQ(GridCode(g.boards[kHuman][i], kHuman), 0) << i;
        EXPECT_STREQ(GridTag(g.boards[kHuman][i]), "Void") << i;
    }
    // Board 2 and the computer's pictures are untouched.
    for (int i = 0; i < kCells; ++i) {
        EXPECT_EQ(GridCode(g.boards[kComputer][i], kComputer), 0) << i;
        EXPECT_STREQ(GridTag(g.boards[kComputer][i]), "Void") << i;
    }
    const WindowView view = ViewOf(g);
    for (const ShipClass& info : kFleet) {
        for (const ShipPicture& picture : view.shipPictures[kComputer][info.ship]) {
            EXPECT_FALSE(picture.shown) << info.gridTag;
        }
    }
}

TEST_F(HumanPlacement, FifthShipHandsTheTurnToTheComputer) {
    PlaceByClicks(*this, {{0, 1}, {20, 21}, {40, 41}, {60, 61}});
    Click1(80);
    ASSERT_EQ(ViewOf(g).cells[kHuman][80], Picture::Smoke);
    Click1(81);

    EXPECT_EQ(Cells(*this, 5), (std::vector<int>{80, 81}));
    EXPECT_STREQ(GridTag(g.boards[kHuman][80]), "PatrolBoat");
    EXPECT_STREQ(GridTag(g.boards[kHuman][81]), "PatrolBoat");
    EXPECT_TRUE(ViewOf(g).shipPictures[0][Ship::PatrolBoat][kAcross].shown);
    EXPECT_EQ(ViewOf(g).cells[kHuman][80], Picture::Grid);
    EXPECT_EQ(ViewOf(g).cells[kHuman][81], Picture::Grid);
    EXPECT_EQ(Caption(g, LabelId::TurnLine), "AI's Turn");
    EXPECT_EQ(Caption(g, LabelId::PromptLine), "Place Your 'Carrier'.");
    EXPECT_FALSE(g.shipToPlace[kHuman]);
    EXPECT_EQ(g.shipToPlace[kComputer], Ship::Carrier);
    EXPECT_FALSE(g.anchorSet[kHuman]);
    EXPECT_FALSE(g.anchorSet[kComputer]);
    EXPECT_FALSE(g.player1Turn);
    EXPECT_TRUE(g.player2Turn);
    EXPECT_TRUE(g.computerTurn);
    EXPECT_TRUE(g.placing);
    EXPECT_FALSE(g.battleOn);
    EXPECT_TRUE(g.timers[TimerId::ComputerPlacement].enabled);
    EXPECT_FALSE(g.timers[TimerId::ComputerAttack].enabled);
    // The computer has not acted yet: nothing on its board.
    for (int i = 0; i < kCells; ++i) EXPECT_EQ(GridCode(g.boards[kComputer][i], kComputer), 0) << i;

    // The turn markers were refreshed while Player1Turn still held; they
    // swap on the computer's first placement tick.
    EXPECT_EQ(ViewOf(g).boardHeader[kHuman].back, colour::Red);
    EXPECT_EQ(Caption(g, LabelId::PlayerMarker), kHyphens);
    ComputerAnchorTick(At(0, 0));
    EXPECT_EQ(ViewOf(g).boardHeader[kHuman].back, colour::Black);
    EXPECT_EQ(ViewOf(g).boardHeader[kComputer].back, colour::Red);
    EXPECT_EQ(Caption(g, LabelId::PlayerMarker), kUnderscores);
    EXPECT_EQ(ViewOf(g).turnMarker[kHuman].fore, colour::Red);
    EXPECT_EQ(Caption(g, LabelId::ComputerMarker), kHyphens);
    EXPECT_EQ(ViewOf(g).turnMarker[kComputer].fore, colour::Green);
}

// A click on the board the phase does not ask for is ignored: board 1
// outside the human's placement, board 2 during either side's placement.
// Ships, pictures, texts, flags and the anchor stay, whichever cell is
// clicked; only the clicked cell is noted.
TEST_F(HumanPlacement, ClicksOnTheWrongBoardChangeNothing) {
    struct Case {
        const char* name;
        int board;  // the board clicked
        void (*reach)(GameDriver&);
    };
    const std::vector<Case> cases = {
        {"placement phase flag down", 1, [](GameDriver& d) { d.g.placing = false; }},
        {"human's turn flag down, an anchor pending", 1,
         [](GameDriver& d) {
             d.Click1(At(5, 4));
             d.g.player1Turn = false;
         }},
        {"computer to place", 1, [](GameDriver& d) { d.PlaceHumanFleet(); }},
        {"computer has an anchor", 1,
         [](GameDriver& d) {
             d.PlaceHumanFleet();
             d.ComputerAnchorTick(At(4, 4));
         }},
        {"battle, human to fire", 1, [](GameDriver& d) { d.StartBattle(); }},
        {"battle, computer to fire", 1,
         [](GameDriver& d) {
             d.StartBattle();
             d.Click2(At(4, 4));
         }},
        {"fresh game", 2, [](GameDriver&) {}},
        {"anchor set", 2, [](GameDriver& d) { d.Click1(At(5, 4)); }},
        {"two ships placed", 2, [](GameDriver& d) { PlaceByClicks(d, {{0, 1}, {20, 21}}); }},
        {"computer to place", 2, [](GameDriver& d) { d.PlaceHumanFleet(); }},
        {"computer has a ship and an anchor", 2,
         [](GameDriver& d) {
             d.PlaceHumanFleet();
             d.ComputerAnchorTick(At(5, 0));
             d.ComputerDirectionTick(1);
             d.ComputerAnchorTick(At(3, 3));
         }},
    };
    const int clicked[] = {0, 1, 9, 55, 57, 80, 99, At(5, 4), At(5, 2), At(3, 3)};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("board ") + std::to_string(c.board) + ", " + c.name);
        GameDriver d;
        c.reach(d);
        const Snapshot before(d.g);
        for (int i : clicked) {
            if (c.board == 1) {
                d.Click1(i);
            } else {
                d.Click2(i);
            }
            EXPECT_EQ(d.g.clickRow, RowOf(i));
            EXPECT_EQ(d.g.clickColumn, ColumnOf(i));
        }
        ExpectSameSnapshot(before, Snapshot(d.g));
    }

    // The anchor taken before the board-2 clicks still holds.
    Click1(At(5, 4));
    Click2(At(5, 4));
    Click2(At(0, 0));
    Click1(At(5, 5));
    EXPECT_EQ(Cells(*this, 1), (std::vector<int>{44, 45, 46, 47, 48}));
}

// The Patrol Boat needs one cell beyond its anchor, and a second click
// proves that cell exists: from any anchor, toward any cell, it is refused
// only when it lands on a ship.
TEST_F(HumanPlacement, PatrolBoatIsNeverRefusedAtTheEdge) {
    // Four ships packed into the bottom right corner.
    PlaceByClicks(*this, {{At(0, 5), At(0, 6)},
                          {At(1, 6), At(1, 7)},
                          {At(2, 7), At(2, 8)},
                          {At(3, 7), At(3, 8)}});
    ASSERT_EQ(g.shipToPlace[kHuman], Ship::PatrolBoat);
    const auto water = [this](int i) { return GridCode(g.boards[kHuman][i], kHuman) == 0; };
    int placed = 0, refused = 0;
    for (int a = 0; a < kCells; ++a) {
        if (!water(a)) continue;
        for (int b = 0; b < kCells; ++b) {
            if (b == a || !water(b)) continue;
            const int next = RowOf(b) > RowOf(a)   ? a - 10
                             : RowOf(b) < RowOf(a) ? a + 10
                             : ColumnOf(b) > ColumnOf(a) ? a + 1
                                                         : a - 1;
            GameState t = g;
            PlayerCellReleased(t, a);
            PlayerCellReleased(t, b);
            if (water(next)) {
                ++placed;
                ASSERT_TRUE(t.timers[TimerId::ComputerPlacement].enabled) << "anchor " << a << ", click " << b;
                ASSERT_EQ(GridCode(t.boards[kHuman][a], kHuman), 5) << a << " " << b;
                ASSERT_EQ(GridCode(t.boards[kHuman][next], kHuman), 5) << a << " " << b;
            } else {
                ++refused;
                ASSERT_EQ(Caption(t, LabelId::PromptLine), "Place Your 'Patrol Boat'.") << a << " " << b;
                ASSERT_EQ(t.shipToPlace[kHuman], Ship::PatrolBoat) << a << " " << b;
                ASSERT_EQ(GridCode(t.boards[kHuman][a], kHuman), 0) << a << " " << b;
            }
        }
    }
    EXPECT_GT(placed, 0);
    EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace vorlane::testing
