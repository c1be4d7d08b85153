// The computer places its fleet on board 2, one random cell per tick of
// tmrAIPlacement, by the same rules as the human and without showing it.
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/game_fixture.h"
#include "support/placement_expectations.h"
#include "support/snapshot.h"

namespace vorlane::testing {
namespace {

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
        tmrAIPlacement_Timer(d.g);
    }
}

std::vector<int> Cells2(GameDriver& d, int code) { return d.CellsWithCode(d.g.Board2, code); }

Ship CurrentShip(const GameState& g) {
    for (const ShipInfo& info : Fleet) {
        if (PlacingFlag(g, info.ship, kComputer)) return info.ship;
    }
    ADD_FAILURE() << "no ship to place";
    return Ship::Carrier;
}

bool AllGrid2(const GameState& g) {
    return std::all_of(g.Window.imgWater2.begin(), g.Window.imgWater2.end(),
                       [](const PictureCell& c) { return c.Picture == Picture::Grid2; });
}

TEST_F(ComputerPlacement, AnchorTickTakesTheDrawnCellWithoutMarkingIt) {
    const Snapshot before(g);
    ComputerAnchorTick(At(3, 7));  // cell 67
    EXPECT_TRUE(rnd.Drained());
    EXPECT_EQ(g.TargetIndex, 67);
    EXPECT_EQ(g.ClickRow, 3);
    EXPECT_EQ(g.ClickColumn, 7);
    EXPECT_TRUE(g.AnchorSet[kComputer]);
    EXPECT_FALSE(g.AnchorSet[kHuman]);
    EXPECT_EQ(g.AnchorIndex, 67);
    EXPECT_EQ(g.AnchorRow, 3);
    EXPECT_EQ(g.AnchorColumn, 7);
    EXPECT_EQ(g.Window.lbl2.Caption, kPickDirection);
    EXPECT_EQ(g.Window.lbl1.Caption, "AI's Turn");
    EXPECT_EQ(g.Window.Pointer, MousePointer::Default);
    EXPECT_TRUE(g.Window.tmrAIPlacement.Enabled);
    EXPECT_TRUE(g.PlacingCarrier[kComputer]);
    EXPECT_EQ(Snapshot(g).board2, std::vector<int>(kCells, 0));
    EXPECT_TRUE(AllGrid2(g)) << "no smoke on the computer's board";
    EXPECT_TRUE(Snapshot(g).pictures1 == before.pictures1);
}

// The direction cell is one of the anchor's four index neighbours, by roll.
// From the right column +1 wraps to the next line and the ship goes down;
// from the left column -1 wraps to the line above and it goes up. A
// neighbour outside 0..99 repaints the anchor cell and rolls again.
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
        // A mark on the anchor cell shows whether the picker repaints it.
        d.g.Window.imgWater2[c.anchor].Picture = Picture::Smoke;
        for (int r : c.rolls) d.rnd.PushRoll(r);
        tmrAIPlacement_Timer(d.g);

        EXPECT_TRUE(d.rnd.Drained()) << "every queued roll is used";
        EXPECT_EQ(d.g.TargetIndex, c.target);
        EXPECT_EQ(d.g.ClickRow, RowOf(c.target));
        EXPECT_EQ(d.g.ClickColumn, ColumnOf(c.target));
        EXPECT_EQ(Cells2(d, 1), c.cells);
        for (int i : c.cells) EXPECT_EQ(d.g.Window.imgWater2[i].Tag, "Carrier") << i;
        EXPECT_EQ(d.g.Window.imgWater2[c.anchor].Picture,
                  c.rolls.size() > 1 ? Picture::Grid2 : Picture::Smoke);

        const ImageBox& moved = (c.vertical ? d.g.Window.imgCarrierV : d.g.Window.imgCarrierH)[1];
        const ImageBox& parked = (c.vertical ? d.g.Window.imgCarrierH : d.g.Window.imgCarrierV)[1];
        EXPECT_EQ(moved.Left, c.left);
        EXPECT_EQ(moved.Top, c.top);
        EXPECT_EQ(c.vertical ? moved.Height : moved.Width, carrier);
        EXPECT_FALSE(moved.Visible);
        EXPECT_EQ(parked.Left, -500);
        EXPECT_EQ(parked.Top, -500);
        EXPECT_EQ(d.g.Window.lbl2.Caption, "Place Your 'Vorlane'.");
        EXPECT_TRUE(d.g.PlacingVorlane[kComputer]);
        EXPECT_FALSE(d.g.AnchorSet[kComputer]);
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
        EXPECT_EQ(d.g.Window.lbl2.Caption, c.shown);
        EXPECT_FALSE(d.g.AnchorSet[kComputer]);
        EXPECT_EQ(CurrentShip(d.g), ship);
        const Snapshot after(d.g);
        EXPECT_EQ(after.board2, before.board2);
        EXPECT_EQ(after.tags2, before.tags2);
        EXPECT_TRUE(after.shipBoxes[1] == before.shipBoxes[1]) << "a ship picture of board 2 moved";
        EXPECT_TRUE(after.shipBoxes[0] == before.shipBoxes[0]);
        EXPECT_TRUE(AllGrid2(d.g));
        EXPECT_TRUE(after.pictures1 == before.pictures1);
        EXPECT_EQ(d.g.Window.lbl1.Caption, "AI's Turn");
        EXPECT_TRUE(d.g.Window.tmrAIPlacement.Enabled);

        // The next tick takes a new anchor for the same ship.
        d.ComputerAnchorTick(At(0, 9));
        EXPECT_TRUE(d.g.AnchorSet[kComputer]);
        EXPECT_EQ(d.g.AnchorIndex, At(0, 9));
        EXPECT_EQ(CurrentShip(d.g), ship);
    }
}

// "Experimental" keeps its anchors off the cells directly beside a ship;
// a diagonal neighbour is fine, and the direction cell is not restricted.
TEST_F(ComputerPlacement, ExperimentalAnchorAvoidsCellsBesideAShip) {
    optAI6_Click(g);
    RunTicks(*this, {{45, {1}}});  // Carrier on 45..49 (row 5, columns 5..9)
    ASSERT_EQ(Cells2(*this, 1), (std::vector<int>{45, 46, 47, 48, 49}));

    const int reseeds = rnd.reseeds;
    for (int beside : {35, 56, 44, 39, 59, 47}) rnd.PushCell(beside);  // above, below, left, on it
    rnd.PushCell(34);  // diagonal to 45: accepted
    tmrAIPlacement_Timer(g);
    EXPECT_TRUE(rnd.Drained()) << "the cells beside the Carrier were drawn and passed over";
    EXPECT_TRUE(g.AnchorSet[kComputer]);
    EXPECT_EQ(g.AnchorIndex, 34);
    EXPECT_EQ(g.TargetIndex, 34);
    EXPECT_EQ(g.ClickRow, 6);
    EXPECT_EQ(g.ClickColumn, 4);
    EXPECT_EQ(rnd.reseeds, reseeds + 1) << "one reseed before the first draw";

    // Downward onto the cell left of the Carrier: the Vorlane touches it.
    ComputerDirectionTick(501);
    EXPECT_EQ(Cells2(*this, 2), (std::vector<int>{34, 44, 54, 64}));

    // A corner cell's neighbours beyond the edge count as water.
    ComputerAnchorTick(0);
    EXPECT_TRUE(g.AnchorSet[kComputer]);
    EXPECT_EQ(g.AnchorIndex, 0);
}

// The board to check is the computer's own: the human's ships beside a cell
// of board 2 do not keep "Experimental" from anchoring there.
TEST_F(ComputerPlacement, ExperimentalLooksOnlyAtItsOwnBoard) {
    optAI6_Click(g);
    ASSERT_EQ(g.Board1(RowOf(10), ColumnOf(10)), 0);
    ASSERT_NE(g.Board1(RowOf(0), ColumnOf(0)), 0);  // the human's Carrier above cell 10
    ComputerAnchorTick(10);
    EXPECT_TRUE(rnd.Drained());
    EXPECT_EQ(g.AnchorIndex, 10);
}

TEST_F(ComputerPlacement, LevelsOneToFiveMayAnchorBesideAShip) {
    using Select = void (*)(GameState&);
    const Select levels[] = {optAI1_Click, optAI2_Click, optAI3_Click, optAI4_Click,
                             optAI5_Click};
    for (int n = 0; n < 5; ++n) {
        SCOPED_TRACE("level " + std::to_string(n + 1));
        GameDriver d;
        d.PlaceHumanFleet();
        levels[n](d.g);
        ASSERT_EQ(d.g.AILevel, n + 1);
        RunTicks(d, {{45, {1}}});  // Carrier on 45..49
        d.ComputerAnchorTick(35);  // directly above 45
        EXPECT_TRUE(d.rnd.Drained());
        EXPECT_EQ(d.g.AnchorIndex, 35);
        d.ComputerDirectionTick(1);  // side by side with the Carrier
        EXPECT_EQ(Cells2(d, 2), (std::vector<int>{35, 36, 37, 38}));
        d.ComputerAnchorTick(44);  // directly left of 45
        EXPECT_EQ(d.g.AnchorIndex, 44);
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
        const char* prompt;  // lbl2 after the tick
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
        EXPECT_EQ(g.Window.lbl2.Caption, s.prompt);
        EXPECT_TRUE(AllGrid2(g));
        const Snapshot after(g);
        EXPECT_TRUE(after.pictures1 == before.pictures1);
        EXPECT_TRUE(after.shipBoxes[0] == before.shipBoxes[0]);
        for (const ShipInfo& info : Fleet) {
            EXPECT_FALSE(HorizontalPicture(g.Window, info.ship)[1].Visible) << info.Tag;
            EXPECT_FALSE(VerticalPicture(g.Window, info.ship)[1].Visible) << info.Tag;
        }
    }
    ASSERT_TRUE(g.BattleOn);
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
        const ShipInfo& info = InfoOf(e.ship);
        SCOPED_TRACE(info.Caption);
        EXPECT_EQ(Cells2(*this, info.Code), e.cells);
        const ImageBox& box = (e.vertical ? VerticalPicture(g.Window, e.ship)
                                          : HorizontalPicture(g.Window, e.ship))[1];
        EXPECT_EQ(box.Left, e.left);
        EXPECT_EQ(box.Top, e.top);
        EXPECT_EQ(e.vertical ? box.Height : box.Width, PictureLength(info.Length));
        EXPECT_EQ(e.vertical ? box.Width : box.Height, 375);
    }
}

TEST_F(ComputerPlacement, FifthShipOpensTheBattleWithTheHumansTurn) {
    PlaceComputerFleet();  // ships on lines 0, 2, 4, 6, 8 from the left column
    EXPECT_EQ(g.Window.lbl1.Caption, "Player 1's Turn");
    EXPECT_EQ(g.Window.lbl2.Caption, "Battle!");
    EXPECT_FALSE(g.Window.tmrAIPlacement.Enabled);
    EXPECT_FALSE(g.PlacementPhase);
    EXPECT_TRUE(g.BattleOn);
    EXPECT_TRUE(g.Player1Turn);
    EXPECT_FALSE(g.Player2Turn);
    EXPECT_FALSE(g.ComputerTurn);
    EXPECT_FALSE(g.AnchorSet[kComputer]);
    EXPECT_EQ(Snapshot(g).placing[kComputer], std::vector<bool>(kShipCount, false));
    EXPECT_EQ(Snapshot(g).placing[kHuman], std::vector<bool>(kShipCount, false));
    EXPECT_EQ(g.Window.lblP1Area.BackColor, colour::Red);
    EXPECT_EQ(g.Window.lblP2Area.BackColor, colour::Black);
    EXPECT_EQ(g.Window.lblTurn1.Caption, kHyphens);
    EXPECT_EQ(g.Window.lblTurn2.Caption, kUnderscores);

    const std::vector<std::vector<int>> runs = {
        {0, 1, 2, 3, 4}, {20, 21, 22, 23}, {40, 41, 42}, {60, 61, 62}, {80, 81}};
    std::vector<std::string> tags(kCells, "Void");
    for (int s = 0; s < kShipCount; ++s) {
        EXPECT_EQ(Cells2(*this, Fleet[s].Code), runs[s]) << Fleet[s].Tag;
        for (int i : runs[s]) tags[i] = Fleet[s].Tag;
    }
    EXPECT_EQ(Snapshot(g).tags2, tags);
    const std::vector<int> codes = Snapshot(g).board2;
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 0), kCells - 17);

    // Further ticks, should one still come, change nothing; board 2 now fires.
    ComputerAnchorTick(50);
    EXPECT_EQ(Snapshot(g).board2, codes);
    EXPECT_EQ(g.Window.lbl2.Caption, "Battle!");
    Click2(50);
    EXPECT_EQ(g.Board2(RowOf(50), ColumnOf(50)), code::Miss);
    EXPECT_EQ(g.Window.lbl1.Caption, "AI's Turn");
}

// A level outside 1..6 shows the critical message on every step, draws
// nothing and goes on with the previous target.
TEST_F(ComputerPlacement, UnknownLevelShowsAMessageOnEveryStep) {
    for (int level : {0, 7, 9, -1}) {
        SCOPED_TRACE("level " + std::to_string(level));
        GameDriver d;
        d.PlaceHumanFleet();
        d.ComputerAnchorTick(45);
        ASSERT_EQ(d.g.AnchorIndex, 45);
        d.g.AILevel = static_cast<i16>(level);
        d.rnd.PushRoll(1);  // would place the Carrier to the right if drawn

        for (int step = 1; step <= 3; ++step) {
            tmrAIPlacement_Timer(d.g);
            ASSERT_EQ(d.g.Window.MessageBoxes.size(), static_cast<std::size_t>(step));
            EXPECT_EQ(d.g.Window.MessageBoxes.back().Text, "AI Difficulty Incorrect.");
            EXPECT_TRUE(d.g.Window.MessageBoxes.back().Critical);
            EXPECT_FALSE(d.rnd.Drained()) << "no draw without a level";
            EXPECT_EQ(d.g.TargetIndex, 45);
            // The old target is the anchor itself: it is taken again.
            EXPECT_TRUE(d.g.AnchorSet[kComputer]);
            EXPECT_EQ(d.g.AnchorIndex, 45);
            EXPECT_EQ(d.g.Window.lbl2.Caption, kPickDirection);
            EXPECT_EQ(Snapshot(d.g).board2, std::vector<int>(kCells, 0));
        }

        d.g.AILevel = 1;
        tmrAIPlacement_Timer(d.g);
        EXPECT_EQ(Cells2(d, 1), (std::vector<int>{45, 46, 47, 48, 49}));
        EXPECT_EQ(d.g.Window.MessageBoxes.size(), 3u);
    }
}

// With the computer's turn flag down a tick only picks a cell and repaints
// the turn markers; it places nothing and takes no anchor.
TEST_F(ComputerPlacement, TickOutsideTheComputersTurnOnlyPicks) {
    g.Player1Turn = true;
    g.Player2Turn = false;
    g.ComputerTurn = false;
    g.Window.lblP1Area.BackColor = colour::Black;  // stale markers
    g.Window.lblP2Area.BackColor = colour::Red;
    const std::string prompt = g.Window.lbl2.Caption;

    ComputerAnchorTick(At(3, 7));
    EXPECT_TRUE(rnd.Drained());
    EXPECT_EQ(g.TargetIndex, At(3, 7));
    EXPECT_EQ(g.ClickRow, 3);
    EXPECT_EQ(g.ClickColumn, 7);
    EXPECT_FALSE(g.AnchorSet[kComputer]);
    EXPECT_EQ(g.Window.lbl2.Caption, prompt);
    EXPECT_EQ(Snapshot(g).board2, std::vector<int>(kCells, 0));
    EXPECT_TRUE(g.PlacingCarrier[kComputer]);
    EXPECT_EQ(g.Window.lblP1Area.BackColor, colour::Red);
    EXPECT_EQ(g.Window.lblP2Area.BackColor, colour::Black);
    EXPECT_EQ(g.Window.lblTurn1.Caption, kHyphens);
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
        if (IsShipCode(g.Board2(r + dr, c + dc))) return true;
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
        Form_Load(g);
        SelectDifficulty(g, level);
        for (const ShipPlacement& p : LeftAlignedFleet()) {
            imgWater_MouseUp(g, p.anchor);
            imgWater_MouseUp(g, GameDriver::Toward(p.anchor, p.heading));
        }
        ASSERT_TRUE(g.Window.tmrAIPlacement.Enabled);

        int ticks = 0;
        while (!g.BattleOn) {
            ASSERT_LT(++ticks, kTickLimit) << "placement does not end";
            ASSERT_TRUE(g.Window.tmrAIPlacement.Enabled);
            const bool hadAnchor = g.AnchorSet[kComputer];
            tmrAIPlacement_Timer(g);
            if (level == 6 && !hadAnchor && g.AnchorSet[kComputer]) {
                ++spacedAnchors;
                ASSERT_FALSE(ShipBesideOnBoard2(g, g.AnchorIndex))
                    << "anchor " << g.AnchorIndex << " lies beside a ship";
            }
        }
        EXPECT_FALSE(g.Window.tmrAIPlacement.Enabled);
        EXPECT_FALSE(g.PlacementPhase);
        ASSERT_TRUE(AllGrid2(g));

        int covered = 0;
        for (const ShipInfo& info : Fleet) {
            SCOPED_TRACE(info.Caption);
            std::vector<int> cells;
            for (int i = 0; i < kCells; ++i) {
                if (g.Board2(RowOf(i), ColumnOf(i)) == info.Code) cells.push_back(i);
            }
            const std::vector<int> run = StraightRun(cells, info.Length);
            ASSERT_FALSE(run.empty()) << "not a straight run of " << info.Length;
            covered += info.Length;
            for (int i : run) ASSERT_EQ(g.Window.imgWater2[i].Tag, info.Tag) << i;

            // The hidden picture lies over the run, aligned to its first cell.
            const bool vertical = info.Length > 1 && run[1] - run[0] == 10;
            const ImageBox& moved = (vertical ? VerticalPicture(g.Window, info.ship)
                                              : HorizontalPicture(g.Window, info.ship))[1];
            const ImageBox& parked = (vertical ? HorizontalPicture(g.Window, info.ship)
                                               : VerticalPicture(g.Window, info.ship))[1];
            EXPECT_EQ(moved.Left, CellLeft2(run[0]));
            EXPECT_EQ(moved.Top, CellTop2(run[0]));
            EXPECT_FALSE(moved.Visible);
            EXPECT_EQ(parked.Left, -500);
            EXPECT_FALSE(parked.Visible);
        }
        int water = 0;
        for (int i = 0; i < kCells; ++i) {
            if (g.Board2(RowOf(i), ColumnOf(i)) == 0) {
                ++water;
                ASSERT_EQ(g.Window.imgWater2[i].Tag, "Void") << i;
            }
        }
        ASSERT_EQ(covered + water, kCells) << "a cell holds something other than 0..5";
        fleets.insert(Snapshot(g).board2);
    }
    // The draws really differ from game to game, and level 6 was exercised.
    EXPECT_GT(fleets.size(), kGames * 9u / 10);
    EXPECT_GT(spacedAnchors, kGames / 6 * 5);
}

}  // namespace
}  // namespace vorlane::testing
