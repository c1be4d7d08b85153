// The computer places its fleet on board 2, one random cell per tick of
// its placement timer, by the same rules as the human and without showing it.
#include <algorithm>
#include <set>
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

// The human's fleet stands; the computer is to place its own.
class ComputerPlacement : public GameFixture {
protected:
    void SetUp() override { PlaceHumanFleet(); }
};

// An anchor tick, then the given direction rolls queued for one tick.
struct Tick {
    int anchor;
    std::vector<int> rolls;  // empty: no direction tick
};

void RunTicks(GameDriver& d, const std::vector<Tick>& ticks) {
    for (const Tick& t : ticks) {
        d.ComputerAnchorTick(t.anchor);
        if (t.rolls.empty()) continue;
        for (int r : t.rolls) d.rnd.PushRoll(r);
        ComputerPlacementTick(d.g);
    }
}

// The cells of board 2 that the grid print writes as `code`, sorted.
std::vector<int> Cells2(GameDriver& d, int code) {
    std::vector<int> cells;
    for (int i = 0; i < kCells; ++i) {
        if (GridCode(d.g.boards[kComputer][i], kComputer) == code) cells.push_back(i);
    }
    return cells;
}

Ship CurrentShip(const GameState& g) {
    if (g.shipToPlace[kComputer]) return *g.shipToPlace[kComputer];
    ADD_FAILURE() << "no ship to place";
    return Ship::Carrier;
}

bool AllGrid2(const GameState& g) {
    const WindowView view = ViewOf(g);
    return std::all_of(view.cells[kComputer].begin(), view.cells[kComputer].end(),
                       [](Picture p) { return p == Picture::Grid2; });
}

TEST_F(ComputerPlacement, AnchorTickTakesTheDrawnCellWithoutMarkingIt) {
    const Snapshot before(g);
    ComputerAnchorTick(At(3, 7));  // cell 67
    EXPECT_TRUE(rnd.Drained());
    EXPECT_EQ(g.targetCell, 67);
    EXPECT_EQ(g.clickRow, 3);
    EXPECT_EQ(g.clickColumn, 7);
    EXPECT_TRUE(g.anchorSet[kComputer]);
    EXPECT_FALSE(g.anchorSet[kHuman]);
    EXPECT_EQ(g.anchorCell, 67);
    EXPECT_EQ(g.anchorRow, 3);
    EXPECT_EQ(g.anchorColumn, 7);
    EXPECT_EQ(Caption(g, LabelId::PromptLine), kPickDirection);
    EXPECT_EQ(Caption(g, LabelId::TurnLine), "AI's Turn");
    EXPECT_TRUE(g.timers[TimerId::ComputerPlacement].enabled);
    EXPECT_EQ(g.shipToPlace[kComputer], Ship::Carrier);
    EXPECT_EQ(CodesOf(g, kComputer), std::vector<int>(kCells, 0));
    EXPECT_TRUE(AllGrid2(g)) << "no smoke on the computer's board";
    EXPECT_TRUE(Snapshot(g).view.cells[kHuman] == before.view.cells[kHuman]);
}

// The direction cell is one of the anchor's four index neighbours, by roll.
// From the right column +1 wraps to the next line and the ship goes down;
// from the left column -1 wraps to the line above and it goes up. A
// neighbour outside 0..99 rolls again.
TEST_F(ComputerPlacement, DirectionRollChoosesAnIndexNeighbour) {
    const int carrier = PictureLength(5);
    struct Case {
        const char* name;
        int anchor;
        std::vector<int> rolls;
        int target;
        std::vector<int> cells;
        bool vertical;
        int left, top;
    };
    const std::vector<Case> cases = {
        {"roll 1: right", 45, {1}, 46, {45, 46, 47, 48, 49}, false, 7200, 7560},
        {"roll 250: right", 45, {250}, 46, {45, 46, 47, 48, 49}, false, 7200, 7560},
        {"roll 251: left", 45, {251}, 44, {41, 42, 43, 44, 45}, false, 7200 + 375 - carrier, 7560},
        {"roll 500: left", 45, {500}, 44, {41, 42, 43, 44, 45}, false, 5760, 7560},
        {"roll 501: down", 45, {501}, 55, {45, 55, 65, 75, 85}, true, 7200, 7560},
        {"roll 750: down", 45, {750}, 55, {45, 55, 65, 75, 85}, true, 7200, 7560},
        {"roll 751: up", 45, {751}, 35, {5, 15, 25, 35, 45}, true, 7200, 7560 + 375 - carrier},
        {"roll 1000: up", 45, {1000}, 35, {5, 15, 25, 35, 45}, true, 7200, 6120},
        {"right from the right column wraps: down", 9, {1}, 10, {9, 19, 29, 39, 49}, true, 8640,
         6120},
        {"roll 250 from the right column: down", 9, {250}, 10, {9, 19, 29, 39, 49}, true, 8640,
         6120},
        {"left from the left column wraps: up", 50, {251}, 49, {10, 20, 30, 40, 50}, true, 5400,
         6480},
        {"down from the bottom line rolls again", 95, {501, 1}, 96, {95, 96, 97, 98, 99}, false,
         7200, 9360},
        {"rolls again until a move stays on the board", 95, {750, 501, 600, 300}, 94,
         {91, 92, 93, 94, 95}, false, 5760, 9360},
        {"up from the top line rolls again", 5, {751, 1000, 501}, 15, {5, 15, 25, 35, 45}, true,
         7200, 6120},
        {"left from cell 0 rolls again", 0, {251, 1}, 1, {0, 1, 2, 3, 4}, false, 5400, 6120},
        {"right and down from cell 99 roll again", 99, {1, 501, 751}, 89, {59, 69, 79, 89, 99},
         true, 8640, 7920},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameDriver d;
        d.PlaceHumanFleet();
        d.ComputerAnchorTick(c.anchor);
        for (int r : c.rolls) d.rnd.PushRoll(r);
        ComputerPlacementTick(d.g);

        EXPECT_TRUE(d.rnd.Drained()) << "every queued roll is used";
        EXPECT_EQ(d.g.targetCell, c.target);
        EXPECT_EQ(d.g.clickRow, RowOf(c.target));
        EXPECT_EQ(d.g.clickColumn, ColumnOf(c.target));
        EXPECT_EQ(Cells2(d, 1), c.cells);
        for (int i : c.cells) EXPECT_STREQ(GridTag(d.g.boards[kComputer][i]), "Carrier") << i;
        EXPECT_EQ(ViewOf(d.g).cells[kComputer][c.anchor], Picture::Grid2);

        const WindowView view = ViewOf(d.g);
        const ShipPicture& moved = view.shipPictures[kComputer][Ship::Carrier][c.vertical ? kUpright : kAcross];
        const ShipPicture& parked = view.shipPictures[kComputer][Ship::Carrier][c.vertical ? kAcross : kUpright];
        EXPECT_EQ(moved.box.Left, c.left);
        EXPECT_EQ(moved.box.Top, c.top);
        EXPECT_EQ(c.vertical ? moved.box.Height : moved.box.Width, carrier);
        EXPECT_FALSE(moved.shown);
        EXPECT_EQ(parked.box.Left, -500);
        EXPECT_EQ(parked.box.Top, -500);
        EXPECT_EQ(Caption(d.g, LabelId::PromptLine), "Place Your 'Vorlane'.");
        EXPECT_EQ(d.g.shipToPlace[kComputer], Ship::Vorlane);
        EXPECT_FALSE(d.g.anchorSet[kComputer]);
    }
}

// The computer's attempts are refused exactly as the human's, with the same
// texts; nothing is written or shown, and the same ship starts again.
TEST_F(ComputerPlacement, RefusalsFollowTheHumansRules) {
    const std::vector<Tick> none{};
    const std::vector<Tick> carrierMid{{43, {1}}};              // row 5, columns 3..7
    const std::vector<Tick> carrierOnLine1{{10, {1}}};          // cells 10..14
    const std::vector<Tick> toSubmarine{{43, {1}}, {90, {1}}};  // + cells 90..93
    struct Case {
        const char* name;
        const std::vector<Tick>& before;
        Tick attempt;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {"Carrier off the right edge", none, {At(5, 7), {1}}, "Place Your 'Carrier'."},
        {"Carrier off the bottom edge", none, {At(2, 0), {501}}, "Place Your 'Carrier'."},
        {"Vorlane off the right edge", carrierMid, {At(0, 7), {1}}, "Place Your 'Vorlane'."},
        {"anchor drawn on a ship", carrierMid, {At(5, 5), {}}, "Place Your 'Vorlane'."},
        {"direction cell on a ship right of the anchor", carrierMid, {At(5, 2), {1}},
         "Place Your 'Vorlane'."},
        {"direction cell wrapped onto a ship the Vorlane would not reach", carrierOnLine1,
         {9, {1}}, "Place Your 'Vorlane'."},
        {"Vorlane overlapping to the right", carrierMid, {At(5, 1), {1}}, kVorlaneCollided},
        {"Vorlane overlapping to the left", carrierMid, {At(5, 9), {251}}, "Place Your 'Vorlane'."},
        {"Vorlane overlapping upward", carrierMid, {At(2, 4), {751}}, "Place Your 'Vorlane'."},
        {"Vorlane overlapping downward", carrierMid, {At(8, 4), {501}}, "Place Your 'Vorlane'."},
        {"Submarine overlapping to the right", toSubmarine, {At(5, 1), {1}},
         "Place Your 'Submarine'."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameDriver d;
        d.PlaceHumanFleet();
        RunTicks(d, c.before);
        const Ship ship = CurrentShip(d.g);
        const Snapshot before(d.g);

        RunTicks(d, {c.attempt});

        EXPECT_TRUE(d.rnd.Drained());
        EXPECT_EQ(Caption(d.g, LabelId::PromptLine), c.shown);
        EXPECT_FALSE(d.g.anchorSet[kComputer]);
        EXPECT_EQ(CurrentShip(d.g), ship);
        const Snapshot after(d.g);
        EXPECT_EQ(after.state.boards, before.state.boards);
        EXPECT_TRUE(after.view.shipPictures[kComputer] == before.view.shipPictures[kComputer])
            << "a ship picture of board 2 moved";
        EXPECT_TRUE(after.view.shipPictures[kHuman] == before.view.shipPictures[kHuman]);
        EXPECT_TRUE(AllGrid2(d.g));
        EXPECT_TRUE(after.view.cells[kHuman] == before.view.cells[kHuman]);
        EXPECT_EQ(Caption(d.g, LabelId::TurnLine), "AI's Turn");
        EXPECT_TRUE(d.g.timers[TimerId::ComputerPlacement].enabled);

        // The next tick takes a new anchor for the same ship.
        d.ComputerAnchorTick(At(0, 9));
        EXPECT_TRUE(d.g.anchorSet[kComputer]);
        EXPECT_EQ(d.g.anchorCell, At(0, 9));
        EXPECT_EQ(CurrentShip(d.g), ship);
    }
}

// "Experimental" keeps its anchors off the cells directly beside a ship;
// a diagonal neighbour is fine, and the direction cell is not restricted.
TEST_F(ComputerPlacement, ExperimentalAnchorAvoidsCellsBesideAShip) {
    SelectLevel(g, 6);
    RunTicks(*this, {{45, {1}}});  // Carrier on 45..49 (row 5, columns 5..9)
    ASSERT_EQ(Cells2(*this, 1), (std::vector<int>{45, 46, 47, 48, 49}));

    const int reseeds = rnd.reseeds;
    for (int beside : {35, 56, 44, 39, 59, 47}) rnd.PushCell(beside);  // above, below, left, on it
    rnd.PushCell(34);  // diagonal to 45: accepted
    ComputerPlacementTick(g);
    EXPECT_TRUE(rnd.Drained()) << "the cells beside the Carrier were drawn and passed over";
    EXPECT_TRUE(g.anchorSet[kComputer]);
    EXPECT_EQ(g.anchorCell, 34);
    EXPECT_EQ(g.targetCell, 34);
    EXPECT_EQ(g.clickRow, 6);
    EXPECT_EQ(g.clickColumn, 4);
    EXPECT_EQ(rnd.reseeds, reseeds + 1) << "one reseed before the first draw";

    // Downward onto the cell left of the Carrier: the Vorlane touches it.
    ComputerDirectionTick(501);
    EXPECT_EQ(Cells2(*this, 2), (std::vector<int>{34, 44, 54, 64}));

    // A corner cell's neighbours beyond the edge count as water.
    ComputerAnchorTick(0);
    EXPECT_TRUE(g.anchorSet[kComputer]);
    EXPECT_EQ(g.anchorCell, 0);
}

// The board to check is the computer's own: the human's ships beside a cell
// of board 2 do not keep "Experimental" from anchoring there.
TEST_F(ComputerPlacement, ExperimentalLooksOnlyAtItsOwnBoard) {
    SelectLevel(g, 6);
    ASSERT_EQ(GridCode(g.boards[kHuman][10], kHuman), 0);
    ASSERT_NE(GridCode(g.boards[kHuman][0], kHuman), 0);  // the human's Carrier above cell 10
    ComputerAnchorTick(10);
    EXPECT_TRUE(rnd.Drained());
    EXPECT_EQ(g.anchorCell, 10);
}

TEST_F(ComputerPlacement, LevelsOneToFiveMayAnchorBesideAShip) {
    for (int n = 0; n < 5; ++n) {
        SCOPED_TRACE("level " + std::to_string(n + 1));
        GameDriver d;
        d.PlaceHumanFleet();
        SelectLevel(d.g, n + 1);
        ASSERT_EQ(d.g.level, n + 1);
        RunTicks(d, {{45, {1}}});  // Carrier on 45..49
        d.ComputerAnchorTick(35);  // directly above 45
        EXPECT_TRUE(d.rnd.Drained());
        EXPECT_EQ(d.g.anchorCell, 35);
        d.ComputerDirectionTick(1);  // side by side with the Carrier
        EXPECT_EQ(Cells2(d, 2), (std::vector<int>{35, 36, 37, 38}));
        d.ComputerAnchorTick(44);  // directly left of 45
        EXPECT_EQ(d.g.anchorCell, 44);
        d.ComputerDirectionTick(251);  // end to end with the Carrier
        EXPECT_EQ(Cells2(d, 3), (std::vector<int>{42, 43, 44}));
    }
}

// A whole placement with refusals and rerolls along the way: board 2 keeps
// its plain pictures, board 1 is not touched, no ship is shown, and each
// hidden picture lies over its ship.
TEST_F(ComputerPlacement, FleetStandsHiddenWithPicturesOverItsCells) {
    const Snapshot before(g);
    struct Step {
        Tick tick;
        const char* prompt;  // the prompt line after the tick
    };
    const std::vector<Step> steps = {
        {{45, {751}}, "Place Your 'Vorlane'."},    // Carrier up: 5..45
        {{46, {251}}, "Place Your 'Vorlane'."},    // direction cell on the Carrier: refused
        {{46, {1}}, "Place Your 'Submarine'."},    // Vorlane right: 46..49
        {{99, {501, 751}}, "Place Your 'Destroyer'."},  // Submarine up: 79, 89, 99
        {{0, {251, 501}}, "Place Your 'Patrol Boat'."},  // Destroyer down: 0, 10, 20
        {{92, {251}}, "Battle!"},                   // Patrol Boat left: 91, 92
    };
    for (const Step& s : steps) {
        RunTicks(*this, {s.tick});
        EXPECT_EQ(Caption(g, LabelId::PromptLine), s.prompt);
        EXPECT_TRUE(AllGrid2(g));
        const Snapshot after(g);
        EXPECT_TRUE(after.view.cells[kHuman] == before.view.cells[kHuman]);
        EXPECT_TRUE(after.view.shipPictures[kHuman] == before.view.shipPictures[kHuman]);
        for (const ShipClass& info : kFleet) {
            for (const ShipPicture& picture : after.view.shipPictures[kComputer][info.ship]) {
                EXPECT_FALSE(picture.shown) << info.gridTag;
            }
        }
    }
    ASSERT_TRUE(g.battleOn);
    EXPECT_TRUE(rnd.Drained());

    struct Expected {
        Ship ship;
        std::vector<int> cells;
        bool vertical;
        int left, top;
    };
    const std::vector<Expected> fleet = {
        {Ship::Carrier, {5, 15, 25, 35, 45}, true, CellLeft2(5), CellTop2(5)},
        {Ship::Vorlane, {46, 47, 48, 49}, false, CellLeft2(46), CellTop2(46)},
        {Ship::Submarine, {79, 89, 99}, true, CellLeft2(79), CellTop2(79)},
        {Ship::Destroyer, {0, 10, 20}, true, CellLeft2(0), CellTop2(0)},
        {Ship::PatrolBoat, {91, 92}, false, CellLeft2(91), CellTop2(91)},
    };
    for (const Expected& e : fleet) {
        const ShipClass& info = ClassOf(e.ship);
        SCOPED_TRACE(info.gridTag);
        EXPECT_EQ(Cells2(*this, info.gridCode), e.cells);
        const layout::Rect box = ViewOf(g).shipPictures[kComputer][e.ship][e.vertical ? kUpright : kAcross].box;
        EXPECT_EQ(box.Left, e.left);
        EXPECT_EQ(box.Top, e.top);
        EXPECT_EQ(e.vertical ? box.Height : box.Width, PictureLength(info.length));
        EXPECT_EQ(e.vertical ? box.Width : box.Height, 375);
    }
}

TEST_F(ComputerPlacement, FifthShipOpensTheBattleWithTheHumansTurn) {
    PlaceComputerFleet();  // ships on lines 0, 2, 4, 6, 8 from the left column
    EXPECT_EQ(Caption(g, LabelId::TurnLine), "Player 1's Turn");
    EXPECT_EQ(Caption(g, LabelId::PromptLine), "Battle!");
    EXPECT_FALSE(g.timers[TimerId::ComputerPlacement].enabled);
    EXPECT_FALSE(g.placing);
    EXPECT_TRUE(g.battleOn);
    EXPECT_TRUE(g.player1Turn);
    EXPECT_FALSE(g.player2Turn);
    EXPECT_FALSE(g.computerTurn);
    EXPECT_FALSE(g.anchorSet[kComputer]);
    EXPECT_FALSE(g.shipToPlace[kComputer]);
    EXPECT_FALSE(g.shipToPlace[kHuman]);
    EXPECT_EQ(ViewOf(g).boardHeader[kHuman].back, colour::Red);
    EXPECT_EQ(ViewOf(g).boardHeader[kComputer].back, colour::Black);
    EXPECT_EQ(Caption(g, LabelId::PlayerMarker), kHyphens);
    EXPECT_EQ(Caption(g, LabelId::ComputerMarker), kUnderscores);

    const std::vector<std::vector<int>> runs = {
        {0, 1, 2, 3, 4}, {20, 21, 22, 23}, {40, 41, 42}, {60, 61, 62}, {80, 81}};
    std::vector<std::string> tags(kCells, "Void");
    for (int s = 0; s < kShipCount; ++s) {
        EXPECT_EQ(Cells2(*this, kFleet[s].gridCode), runs[s]) << kFleet[s].gridTag;
        for (int i : runs[s]) tags[i] = kFleet[s].gridTag;
    }
    EXPECT_EQ(TagsOf(g, kComputer), tags);
    const std::vector<int> codes = CodesOf(g, kComputer);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 0), kCells - 17);

    // Further ticks, should one still come, change nothing; board 2 now fires.
    ComputerAnchorTick(50);
    EXPECT_EQ(CodesOf(g, kComputer), codes);
    EXPECT_EQ(Caption(g, LabelId::PromptLine), "Battle!");
    Click2(50);
    EXPECT_EQ(GridCode(g.boards[kComputer][50], kComputer), 7);
    EXPECT_EQ(Caption(g, LabelId::TurnLine), "AI's Turn");
}

// A level outside 1..6 shows the critical message on every step, draws
// nothing and goes on with the previous target.
TEST_F(ComputerPlacement, UnknownLevelShowsAMessageOnEveryStep) {
    for (int level : {0, 7, 9, -1}) {
        SCOPED_TRACE("level " + std::to_string(level));
        GameDriver d;
        d.PlaceHumanFleet();
        d.ComputerAnchorTick(45);
        ASSERT_EQ(d.g.anchorCell, 45);
        d.g.level = static_cast<i16>(level);
        d.rnd.PushRoll(1);  // would place the Carrier to the right if drawn

        for (int step = 1; step <= 3; ++step) {
            ComputerPlacementTick(d.g);
            ASSERT_EQ(d.g.requests.messageBoxes.size(), static_cast<std::size_t>(step));
            EXPECT_EQ(English(d.g.requests.messageBoxes.back().text), "AI Difficulty Incorrect.");
            EXPECT_TRUE(d.g.requests.messageBoxes.back().critical);
            EXPECT_FALSE(d.rnd.Drained()) << "no draw without a level";
            EXPECT_EQ(d.g.targetCell, 45);
            // The old target is the anchor itself: it is taken again.
            EXPECT_TRUE(d.g.anchorSet[kComputer]);
            EXPECT_EQ(d.g.anchorCell, 45);
            EXPECT_EQ(Caption(d.g, LabelId::PromptLine), kPickDirection);
            EXPECT_EQ(CodesOf(d.g, kComputer), std::vector<int>(kCells, 0));
        }

        d.g.level = 1;
        ComputerPlacementTick(d.g);
        EXPECT_EQ(Cells2(d, 1), (std::vector<int>{45, 46, 47, 48, 49}));
        EXPECT_EQ(d.g.requests.messageBoxes.size(), 3u);
    }
}

// With the computer's turn flag down a tick only picks a cell and repaints
// the turn markers; it places nothing and takes no anchor.
TEST_F(ComputerPlacement, TickOutsideTheComputersTurnOnlyPicks) {
    g.player1Turn = true;
    g.player2Turn = false;
    g.computerTurn = false;
    g.turnShown = kComputer;  // stale markers
    const std::string prompt = Caption(g, LabelId::PromptLine);

    ComputerAnchorTick(At(3, 7));
    EXPECT_TRUE(rnd.Drained());
    EXPECT_EQ(g.targetCell, At(3, 7));
    EXPECT_EQ(g.clickRow, 3);
    EXPECT_EQ(g.clickColumn, 7);
    EXPECT_FALSE(g.anchorSet[kComputer]);
    EXPECT_EQ(Caption(g, LabelId::PromptLine), prompt);
    EXPECT_EQ(CodesOf(g, kComputer), std::vector<int>(kCells, 0));
    EXPECT_EQ(g.shipToPlace[kComputer], Ship::Carrier);
    EXPECT_EQ(ViewOf(g).boardHeader[kHuman].back, colour::Red);
    EXPECT_EQ(ViewOf(g).boardHeader[kComputer].back, colour::Black);
    EXPECT_EQ(Caption(g, LabelId::PlayerMarker), kHyphens);
}

// Run straight, inside the board, `length` cells long: returns its cells
// sorted, or an empty list when the cells do not form such a run.
std::vector<int> StraightRun(std::vector<int> cells, int length) {
    if (static_cast<int>(cells.size()) != length) return {};
    std::sort(cells.begin(), cells.end());
    const bool sameRow = std::all_of(cells.begin(), cells.end(),
                                     [&](int i) { return RowOf(i) == RowOf(cells[0]); });
    const bool sameColumn = std::all_of(cells.begin(), cells.end(),
                                        [&](int i) { return ColumnOf(i) == ColumnOf(cells[0]); });
    const int step = sameRow ? 1 : sameColumn ? 10 : 0;
    if (step == 0 && length > 1) return {};
    for (std::size_t k = 1; k < cells.size(); ++k) {
        if (cells[k] - cells[k - 1] != step) return {};
    }
    return cells;
}

bool ShipBesideOnBoard2(const GameState& g, int index) {
    const int r = RowOf(index), c = ColumnOf(index);
    for (auto [dr, dc] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        if (IsUnhitShip(g.boards[kComputer](r + dr, c + dc))) return true;
    }
    return false;
}

// Unscripted draws at every level: each game ends with a legal hidden fleet,
// and at "Experimental" every anchor taken had no ship directly beside it.
TEST(ComputerPlacementRandom, EveryFleetIsLegal) {
    constexpr int kGames = 500;
    constexpr int kTickLimit = 100000;
    std::set<std::vector<int>> fleets;
    int spacedAnchors = 0;
    for (int game = 0; game < kGames; ++game) {
        const int level = 1 + game % 6;
        SCOPED_TRACE("game " + std::to_string(game) + ", level " + std::to_string(level));
        SeededRandom random(1000 + static_cast<std::uint64_t>(game));
        GameState g(random);
        StartUp(g);
        SelectLevel(g, level);
        for (const ShipPlacement& p : LeftAlignedFleet()) {
            PlayerCellReleased(g, p.anchor);
            PlayerCellReleased(g, GameDriver::Toward(p.anchor, p.heading));
        }
        ASSERT_TRUE(g.timers[TimerId::ComputerPlacement].enabled);

        int ticks = 0;
        while (!g.battleOn) {
            ASSERT_LT(++ticks, kTickLimit) << "placement does not end";
            ASSERT_TRUE(g.timers[TimerId::ComputerPlacement].enabled);
            const bool hadAnchor = g.anchorSet[kComputer];
            ComputerPlacementTick(g);
            if (level == 6 && !hadAnchor && g.anchorSet[kComputer]) {
                ++spacedAnchors;
                ASSERT_FALSE(ShipBesideOnBoard2(g, g.anchorCell))
                    << "anchor " << g.anchorCell << " lies beside a ship";
            }
        }
        EXPECT_FALSE(g.timers[TimerId::ComputerPlacement].enabled);
        EXPECT_FALSE(g.placing);
        ASSERT_TRUE(AllGrid2(g));

        int covered = 0;
        const WindowView view = ViewOf(g);
        for (const ShipClass& info : kFleet) {
            SCOPED_TRACE(info.gridTag);
            std::vector<int> cells;
            for (int i = 0; i < kCells; ++i) {
                if (GridCode(g.boards[kComputer][i], kComputer) == info.gridCode) cells.push_back(i);
            }
            const std::vector<int> run = StraightRun(cells, info.length);
            ASSERT_FALSE(run.empty()) << "not a straight run of " << info.length;
            covered += info.length;
            for (int i : run) ASSERT_EQ(GridTag(g.boards[kComputer][i]), std::string(info.gridTag)) << i;

            // The hidden picture lies over the run, aligned to its first cell.
            const bool vertical = info.length > 1 && run[1] - run[0] == 10;
            const ShipPicture& moved = view.shipPictures[kComputer][info.ship][vertical ? kUpright : kAcross];
            const ShipPicture& parked = view.shipPictures[kComputer][info.ship][vertical ? kAcross : kUpright];
            EXPECT_EQ(moved.box.Left, CellLeft2(run[0]));
            EXPECT_EQ(moved.box.Top, CellTop2(run[0]));
            EXPECT_FALSE(moved.shown);
            EXPECT_EQ(parked.box.Left, -500);
            EXPECT_FALSE(parked.shown);
        }
        int water = 0;
        for (int i = 0; i < kCells; ++i) {
            if (GridCode(g.boards[kComputer][i], kComputer) == 0) {
                ++water;
                ASSERT_STREQ(GridTag(g.boards[kComputer][i]), "Void") << i;
            }
        }
        ASSERT_EQ(covered + water, kCells) << "a cell holds something other than 0..5";
        fleets.insert(CodesOf(g, kComputer));
    }
    // The draws really differ from game to game, and level 6 was exercised.
    EXPECT_GT(fleets.size(), kGames * 9u / 10);
    EXPECT_GT(spacedAnchors, kGames / 6 * 5);
}

}  // namespace
}  // namespace vorlane::testing
