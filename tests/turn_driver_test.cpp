// The computer's turn: the attack tick, the shot step, the bound on a
// turn's length, and the difficulty buttons.
#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "opponent/turn_bound.h"
#include "support/game_fixture.h"
#include "support/snapshot.h"

namespace vorlane::testing {
namespace {

// The k-th cell (0 .. 49) of the odd screen lines: water on both boards,
// whose default fleets lie on the even lines.
int OddLineCell(int k) { return 10 + 20 * (k / 10) + k % 10; }

// The default human fleet: Carrier 0-4, Vorlane 20-23, Submarine 40-42,
// Destroyer 60-62, Patrol Boat 80-81.
constexpr int kCarrierCell = 0;      // hit by the preparation: code 6
constexpr int kMissCell = 19;        // missed by the preparation: code 7
constexpr int kPatrolCells[] = {80, 81};  // sunk by the preparation: code -1
// Cells fired at before the turn, one of each void kind, used in turn.
constexpr int kVoidCells[] = {kCarrierCell, kMissCell, kPatrolCells[0]};

// A game in the battle, at "Very Easy", where the human only ever misses.
class TurnGame : public GameDriver {
public:
    int HumanMiss() { return OddLineCell(humanShots_++); }

    // Both fleets stand; the computer then fires at `cells`, one turn each.
    void PlayComputerShots(std::initializer_list<int> cells) {
        StartBattle();
        for (int cell : cells) ExchangeShots(HumanMiss(), cell);
    }
    // Board 1 holds a hit (Carrier), a miss and a sunk Patrol Boat.
    void PrepareFiredCells() {
        PlayComputerShots({kCarrierCell, kMissCell, kPatrolCells[0], kPatrolCells[1]});
        ASSERT_EQ(g.Board1(RowOf(kCarrierCell), ColumnOf(kCarrierCell)), code::Hit);
        ASSERT_EQ(g.Board1(RowOf(kMissCell), ColumnOf(kMissCell)), code::Miss);
        ASSERT_EQ(g.Board1(RowOf(80), ColumnOf(80)), code::DeadBoard1);
    }
    // The human misses: the computer's turn begins.
    void HandOver() {
        Click2(HumanMiss());
        ASSERT_TRUE(g.ComputerTurn);
        ASSERT_TRUE(g.Window.tmrAIAttack.Enabled);
    }
    // One attack tick whose draws are the interval and the pick ...
    void Tick(int pick, int intervalDraw = 0) { TickWithPicks({pick}, intervalDraw); }
    // ... or, late in a turn, the picks the tick repeats one after another ...
    void TickWithPicks(const std::vector<int>& picks, int intervalDraw = 0) {
        rnd.PushBelow(intervalDraw, 10);
        for (int pick : picks) rnd.PushCell(pick);
        tmrAIAttack_Timer(g);
    }
    // ... or all the picks a tick may make, every one at `voidCell`, and
    // then the draw that replaces the pick among `among` cells.
    void TickWithEveryPickVoid(int voidCell, int draw, int among) {
        rnd.PushBelow(0, 10);
        for (int k = 0; k < kPickLimit; ++k) rnd.PushCell(voidCell);
        rnd.PushBelow(draw, among);
        tmrAIAttack_Timer(g);
    }
    bool FiredAt(int cell) const { return IsFiredAt(g.Board1(RowOf(cell), ColumnOf(cell))); }
    std::vector<int> UnfiredCells() const {
        std::vector<int> cells;
        for (int i = 0; i < kCells; ++i) {
            if (!FiredAt(i)) cells.push_back(i);
        }
        return cells;
    }

    // `count` void ticks at cells fired at before the turn; clicks on both
    // boards in between are ignored and do not interrupt the count.
    void VoidTicks(int count) {
        const long long replacementsBefore = g.TurnBoundReplacements;
        for (int k = 0; k < count; ++k) {
            const int cell = kVoidCells[k % 3];
            Tick(cell);
            ASSERT_TRUE(g.ComputerTurn) << "void tick " << k + 1;
            ASSERT_TRUE(g.Window.tmrAIAttack.Enabled) << "void tick " << k + 1;
            ASSERT_EQ(g.AnchorIndex, cell) << "void tick " << k + 1 << " was replaced";
            if (k % 25 == 24) {
                Click2(OddLineCell(45));
                Click1(At(5, 5));
            }
        }
        ASSERT_EQ(g.TurnBoundReplacements, replacementsBefore);
    }

    int humanShots_ = 0;
};

class TurnDriver : public ::testing::Test, public TurnGame {};

// ---- The attack tick -------------------------------------------------------

TEST_F(TurnDriver, VoidShotOnlyRecordsTheCellAndMovesTheReticle) {
    PrepareFiredCells();
    HandOver();
    // One of each kind of cell already fired at: hit, miss, sunk ship.
    for (int cell : {kCarrierCell, kMissCell, kPatrolCells[0]}) {
        SCOPED_TRACE("void shot at cell " + std::to_string(cell));
        Snapshot expected(g);
        Tick(cell);
        expected.anchor = {RowOf(cell), ColumnOf(cell), cell};  // the shot's only record
        ExpectSameSnapshot(expected, Snapshot(g));
        EXPECT_EQ(g.Window.lbl1.Caption, "AI's Turn");
        EXPECT_TRUE(g.Window.tmrAIAttack.Enabled);
        EXPECT_EQ(g.AnchorRow, RowOf(cell));
        EXPECT_EQ(g.AnchorColumn, ColumnOf(cell));
        EXPECT_EQ(g.AnchorIndex, cell);
        EXPECT_FALSE(g.Window.frmTarget.Parked);
        EXPECT_EQ(g.Window.frmTarget.AimCell, cell);
        EXPECT_TRUE(rnd.Drained());
    }
}

struct FreshShotCase {
    const char* what;
    int cell;
    const char* name;
    Picture picture;
    i16 newCode;
    bool hit;
};

TEST_F(TurnDriver, FreshShotMarksTheCellLogsItAndHandsTheTurnBack) {
    const FreshShotCase cases[] = {
        {"hit on the Destroyer at row 3, column 2", At(3, 2), "C4", Picture::FGHit, code::Hit,
         true},
        {"miss at row 3, column 7", At(3, 7), "H4", Picture::FGMiss, code::Miss, false},
    };
    for (const FreshShotCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameDriver d;
        d.StartBattle();
        d.Click2(OddLineCell(0));
        const std::string logBefore = d.g.Window.txtMoved2;
        const std::size_t soundsBefore = d.g.Window.Sounds.size();
        const auto board2Before = Snapshot(d.g).board2;

        d.ComputerFiresAt(c.cell);

        const GameState& g = d.g;
        EXPECT_EQ(g.Window.imgWater[c.cell].Picture, c.picture);
        EXPECT_EQ(g.Board1(RowOf(c.cell), ColumnOf(c.cell)), c.newCode);
        EXPECT_EQ(g.Board1Text(RowOf(c.cell), ColumnOf(c.cell)), c.hit ? "Hit" : "Miss");
        for (const ShipInfo& info : Fleet) {
            const int expected = info.Length - (c.hit && info.ship == Ship::Destroyer ? 1 : 0);
            EXPECT_EQ(Health(g, info.ship, kHuman), expected) << info.Caption;
            EXPECT_EQ(Health(g, info.ship, kComputer), info.Length) << info.Caption;
        }
        if (c.hit) {
            ASSERT_EQ(g.Window.Sounds.size(), soundsBefore + 1);
            EXPECT_EQ(g.Window.Sounds.back(), (SoundRequest{SoundEffect::Explosion, 35}));
        } else {
            EXPECT_EQ(g.Window.Sounds.size(), soundsBefore);
        }
        EXPECT_EQ(g.Window.lbl1.Caption, "Player 1's Turn");
        EXPECT_TRUE(g.Player1Turn);
        EXPECT_FALSE(g.Player2Turn);
        EXPECT_FALSE(g.ComputerTurn);
        EXPECT_FALSE(g.Window.tmrAIAttack.Enabled);
        EXPECT_TRUE(g.BattleOn);
        EXPECT_EQ(g.Window.txtMoved2, logBefore + ": 'P2' :: " + c.name + " :: :\r\n");
        EXPECT_EQ(g.AnchorIndex, c.cell);
        EXPECT_EQ(g.Window.frmTarget.AimCell, c.cell);
        // The human's marker shows the turn again.
        EXPECT_EQ(g.Window.lblTurn1.Caption, kHyphens);
        EXPECT_EQ(g.Window.lblTurn2.Caption, kUnderscores);
        EXPECT_EQ(g.Window.lblP1Area.BackColor, colour::Red);
        EXPECT_EQ(Snapshot(g).board2, board2Before);

        // The human may fire again; the next click goes to the computer again.
        d.Click2(OddLineCell(1));
        EXPECT_TRUE(d.g.ComputerTurn);
        EXPECT_TRUE(d.g.Window.tmrAIAttack.Enabled);
    }
}

TEST_F(TurnDriver, EveryTickRetimesTheTimerToOneToTenMsAndRestoresThePointer) {
    PrepareFiredCells();
    HandOver();
    for (int draw = 0; draw < 10; ++draw) {
        g.Window.Pointer = MousePointer::Hourglass;
        Tick(kMissCell, draw);
        EXPECT_EQ(g.Window.tmrAIAttack.Interval, draw + 1);
        EXPECT_EQ(g.Window.Pointer, MousePointer::Default);
    }
    // The extremes of a draw in [0, 1).
    for (const auto& [draw, interval] : {std::pair{0.0f, 1}, {std::nextafter(1.0f, 0.0f), 10}}) {
        rnd.Push(draw);
        rnd.PushCell(kMissCell);
        tmrAIAttack_Timer(g);
        EXPECT_EQ(g.Window.tmrAIAttack.Interval, interval) << draw;
    }
    // The tick that ends the turn is re-timed too.
    Tick(At(5, 5), 3);
    EXPECT_FALSE(g.Window.tmrAIAttack.Enabled);
    EXPECT_EQ(g.Window.tmrAIAttack.Interval, 4);
    EXPECT_EQ(g.Window.Pointer, MousePointer::Default);
}

TEST_F(TurnDriver, TickAfterTheHumansWinningShotOnlyRetimesAndAims) {
    StartBattle();
    std::vector<int> targets;
    for (int code = 1; code <= 5; ++code) {
        for (int cell : CellsWithCode(g.Board2, static_cast<i16>(code))) targets.push_back(cell);
    }
    ASSERT_EQ(targets.size(), 17u);
    // Computer misses on the human's odd screen lines.
    for (std::size_t k = 0; k + 1 < targets.size(); ++k) {
        ExchangeShots(targets[k], OddLineCell(static_cast<int>(k)));
    }
    const int lastComputerTarget = g.TargetIndex;
    Click2(targets.back());
    ASSERT_EQ(g.Window.lbl1.Caption, "Game Over!  P1 Wins!");
    ASSERT_FALSE(g.BattleOn);
    ASSERT_TRUE(g.ComputerTurn) << "the winning shot handed the turn over";
    ASSERT_TRUE(g.Window.tmrAIAttack.Enabled);

    for (int draw : {6, 0, 9}) {
        SCOPED_TRACE("interval draw " + std::to_string(draw));
        const Snapshot before(g);
        const i16 anchorIndex = g.AnchorIndex, clickRow = g.ClickRow, clickColumn = g.ClickColumn;
        g.Window.frmTarget.Parked = true;
        g.Window.frmTarget.AimCell = -1;
        // Only the interval is scripted: a shot, whatever its pick, would
        // show in the fields or in the recorded cell.
        rnd.PushBelow(draw, 10);
        tmrAIAttack_Timer(g);
        ExpectSameSnapshot(before, Snapshot(g));
        EXPECT_EQ(g.TargetIndex, lastComputerTarget);
        EXPECT_EQ(g.AnchorIndex, anchorIndex);
        EXPECT_EQ(g.ClickRow, clickRow);
        EXPECT_EQ(g.ClickColumn, clickColumn);
        EXPECT_EQ(g.Window.tmrAIAttack.Interval, draw + 1);
        EXPECT_FALSE(g.Window.frmTarget.Parked);
        EXPECT_EQ(g.Window.frmTarget.AimCell, lastComputerTarget);
        EXPECT_EQ(g.Window.Pointer, MousePointer::Default);
    }
}

// ---- Difficulty buttons ----------------------------------------------------

struct LevelButton {
    void (*click)(GameState&);
    const char* caption;
};

constexpr LevelButton kButtons[kLevelCount] = {
    {optAI1_Click, "P2 (Very Easy)"}, {optAI2_Click, "P2 (Easy)"},
    {optAI3_Click, "P2 (Normal)"},    {optAI4_Click, "P2 (Hard)"},
    {optAI5_Click, "P2 (Very Hard)"}, {optAI6_Click, "P2 (Experimental)"},
};

void ExpectLevelSelected(const GameState& g, int level) {
    EXPECT_EQ(g.AILevel, level);
    EXPECT_EQ(g.Window.lblP2Area.Caption, kButtons[level - 1].caption);
    for (int n = 1; n <= kLevelCount; ++n) {
        EXPECT_EQ(g.Window.optAI[n - 1].Value, n == level) << "button " << n;
    }
}

TEST_F(TurnDriver, EachButtonSelectsItsLevelAndOnlyItself) {
    for (int from = 1; from <= kLevelCount; ++from) {
        for (int to = 1; to <= kLevelCount; ++to) {
            SCOPED_TRACE("from level " + std::to_string(from) + " to " + std::to_string(to));
            kButtons[from - 1].click(g);
            kButtons[to - 1].click(g);
            ExpectLevelSelected(g, to);
        }
    }
}

TEST_F(TurnDriver, LevelSurvivesNewGame) {
    for (int level = 1; level <= kLevelCount; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        GameDriver d;
        d.StartBattle();
        kButtons[level - 1].click(d.g);
        d.Click2(OddLineCell(0));  // mid-battle, in the computer's turn
        mnuReset_Click(d.g);
        ExpectLevelSelected(d.g, level);
        mnuReset_Click(d.g);
        ExpectLevelSelected(d.g, level);
    }
}

// ---- TargetMode in the shot step -------------------------------------------

enum class Mode { Keep, Set, Clear };

struct TargetModeCase {
    const char* what;
    int cell;
    std::array<Mode, kLevelCount> byLevel;  // levels 1 .. 6
};

// The shot step alone, fed the cell directly: the rule belongs to the step
// whatever way a level comes to its cell.
TEST_F(TurnDriver, ShotStepTreatsTargetModeByLevel) {
    using enum Mode;
    // Board 1 before the shot: Carrier hit at 0, miss at 19, Patrol Boat
    // sunk, Destroyer hit at 60 and 61 (one cell left, 62).
    const TargetModeCase cases[] = {
        {"hit", 1, {Keep, Set, Set, Set, Set, Set}},
        {"miss", 29, {Keep, Clear, Keep, Keep, Clear, Clear}},
        {"shot at a hit cell", kCarrierCell, {Keep, Set, Keep, Keep, Set, Set}},
        {"shot at a missed cell", kMissCell, {Keep, Keep, Keep, Keep, Keep, Keep}},
        {"shot at a sunk ship", 80, {Keep, Keep, Keep, Keep, Keep, Keep}},
        // Sinking a ship of the human always ends the target mode.
        {"hit that sinks the Destroyer", 62, {Clear, Clear, Clear, Clear, Clear, Clear}},
    };
    for (const TargetModeCase& c : cases) {
        for (int level = 1; level <= kLevelCount; ++level) {
            for (bool initial : {false, true}) {
                SCOPED_TRACE(std::string(c.what) + " at level " + std::to_string(level) +
                             (initial ? ", target mode on" : ", target mode off"));
                TurnGame d;
                d.PlayComputerShots({kCarrierCell, kMissCell, 80, 81, 60, 61});
                d.HandOver();
                kButtons[level - 1].click(d.g);
                d.g.TargetMode = initial;
                d.g.TargetIndex = static_cast<i16>(c.cell);
                FireAtTarget(d.g);
                EXPECT_EQ(d.g.AnchorIndex, c.cell);
                const Mode m = c.byLevel[level - 1];
                const bool expected = m == Set ? true : m == Clear ? false : initial;
                EXPECT_EQ(d.g.TargetMode, expected);
            }
        }
    }
}

// ---- The bound on a computer turn ------------------------------------------

struct BoundCase {
    const char* what;
    int voidsBefore;  // void ticks earlier in the turn
    int voidPicks;    // picks of this tick at cells fired at, before ...
    bool thenFresh;   // ... one at a fresh cell
    bool replaced;    // every pick void: the replacement draw follows
};

TEST_F(TurnDriver, BoundRepeatsThePickAfterAHundredVoidsInARowAndReplacesItOnlyAtLast) {
    constexpr int kFresh = At(3, 7);  // water on board 1
    const BoundCase cases[] = {
        {"the hundredth pick finds a fresh cell", 99, 0, true, false},
        {"the hundredth void is an ordinary void", 99, 1, false, false},
        {"a fresh pick after a hundred voids is kept", 100, 0, true, false},
        {"a void pick after a hundred voids is made again until one is fresh", 100, 4, true,
         false},
        {"the last pick the tick may make is fresh", 100, kPickLimit - 1, true, false},
        {"only when every pick is void is it replaced", 100, kPickLimit, false, true},
    };
    for (const BoundCase& c : cases) {
        SCOPED_TRACE(c.what);
        TurnGame d;
        d.PrepareFiredCells();
        d.HandOver();
        d.VoidTicks(c.voidsBefore);
        if (::testing::Test::HasFatalFailure()) return;
        const std::vector<int> unfired = d.UnfiredCells();
        const std::string logBefore = d.g.Window.txtMoved2;

        d.rnd.PushBelow(0, 10);  // the timer's next interval
        for (int k = 0; k < c.voidPicks; ++k) d.rnd.PushCell(kVoidCells[k % 3]);
        if (c.thenFresh) d.rnd.PushCell(kFresh);
        if (c.replaced) d.rnd.PushBelow(10, static_cast<int>(unfired.size()));
        tmrAIAttack_Timer(d.g);

        EXPECT_TRUE(d.rnd.Drained()) << "the tick made other draws than scripted";
        EXPECT_EQ(d.g.TurnBoundReplacements, c.replaced ? 1 : 0);
        const bool turnEnds = c.thenFresh || c.replaced;
        EXPECT_EQ(d.g.ComputerTurn, !turnEnds);
        EXPECT_EQ(d.g.Player1Turn, turnEnds);
        EXPECT_EQ(d.g.Window.tmrAIAttack.Enabled, !turnEnds);
        const int cell = d.g.AnchorIndex;
        if (c.thenFresh) {
            EXPECT_EQ(cell, kFresh);
        } else if (c.replaced) {
            EXPECT_TRUE(std::find(unfired.begin(), unfired.end(), cell) != unfired.end())
                << "replaced by cell " << cell << ", which was fired at before";
        } else {
            EXPECT_EQ(cell, kVoidCells[0]);
        }
        EXPECT_EQ(d.g.TargetIndex, cell);
        EXPECT_EQ(d.g.Window.frmTarget.AimCell, cell);
        if (turnEnds) {
            EXPECT_TRUE(d.FiredAt(cell));
            EXPECT_EQ(d.g.Window.txtMoved2, logBefore + ": 'P2' :: " +
                                                d.g.CellName(RowOf(cell), ColumnOf(cell)) +
                                                " :: :\r\n");
        } else {
            EXPECT_EQ(d.g.Window.txtMoved2, logBefore);
        }
    }
}

TEST_F(TurnDriver, BoundReplacementIsDrawnAmongAllUnfiredCells) {
    // Draw k of n picks the k-th of the n unfired cells in some order: all
    // draws together must reach every unfired cell exactly once.
    PrepareFiredCells();
    const std::vector<int> unfired = UnfiredCells();
    const int n = static_cast<int>(unfired.size());
    std::multiset<int> reached;
    for (int draw = 0; draw < n; ++draw) {
        TurnGame d;
        d.PrepareFiredCells();
        d.HandOver();
        d.VoidTicks(kVoidShotLimit);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        d.TickWithEveryPickVoid(kMissCell, draw, n);
        ASSERT_EQ(d.g.TurnBoundReplacements, 1) << "draw " << draw;
        reached.insert(d.g.AnchorIndex);
    }
    EXPECT_EQ(reached, std::multiset<int>(unfired.begin(), unfired.end()));
}

TEST_F(TurnDriver, BoundCountStartsAfreshWithEveryTurn) {
    PrepareFiredCells();
    // A turn of 60 voids ends on a fresh cell ...
    HandOver();
    VoidTicks(60);
    ASSERT_FALSE(HasFatalFailure());
    Tick(At(3, 7));
    ASSERT_TRUE(g.Player1Turn);
    // ... so the next turn needs 100 voids of its own before the bound acts,
    for (int turn = 1; turn <= 2; ++turn) {
        SCOPED_TRACE("turn " + std::to_string(turn) + " after that");
        HandOver();
        VoidTicks(kVoidShotLimit);
        ASSERT_FALSE(HasFatalFailure());
        TickWithEveryPickVoid(kMissCell, 0, static_cast<int>(UnfiredCells().size()));
        EXPECT_EQ(g.TurnBoundReplacements, turn);
        EXPECT_TRUE(g.Player1Turn);
        // ... and so does the one after a turn the bound has ended.
    }
    EXPECT_TRUE(rnd.Drained());
}

// A board the battle itself cannot reach (the human would have won before):
// every cell of board 1 fired at except the Patrol Boat's last one. The
// other four ships are hit in full and sink with the next human click.
class LastFreshCellGame : public TurnGame {
public:
    static constexpr int kLastCell = 81;

    void SetUpBoard() {
        StartBattle();
        for (int i = 0; i < kCells; ++i) {
            const int r = RowOf(i), c = ColumnOf(i);
            const i16 v = g.Board1(r, c);
            if (i == kLastCell) continue;
            g.Board1.Set(r, c, v == code::Water ? code::Miss : code::Hit);
        }
        for (const ShipInfo& info : Fleet) Health(g, info.ship)[kHuman] = 0;
        Health(g, Ship::PatrolBoat)[kHuman] = 1;
        HandOver();
        ASSERT_EQ(UnfiredCells(), std::vector<int>{kLastCell});
        ASSERT_TRUE(SunkFlag(g, Ship::Destroyer, kHuman));
        ASSERT_FALSE(SunkFlag(g, Ship::PatrolBoat, kHuman));
    }
};

TEST_F(TurnDriver, BoundStillEndsTheTurnWithOneFreshCellLeft) {
    constexpr int kLast = LastFreshCellGame::kLastCell;
    const struct {
        int voidsBefore;
        std::vector<int> picks;  // the tick's picks; empty: every pick void
    } cases[] = {
        {0, {kLast}},
        {57, {kLast}},
        {99, {kLast}},
        {kVoidShotLimit, {kMissCell, kCarrierCell, kLast}},  // the pick is made again
        {kVoidShotLimit, {}},                                // and at last replaced
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.voidsBefore) + " voids first, " +
                     (c.picks.empty() ? "every pick void" : "picks scripted"));
        LastFreshCellGame d;
        d.SetUpBoard();
        d.VoidTicks(c.voidsBefore);
        ASSERT_FALSE(HasFatalFailure());
        if (c.picks.empty()) {
            d.TickWithEveryPickVoid(kMissCell, 0, 1);
        } else {
            d.TickWithPicks(c.picks);
        }
        EXPECT_TRUE(d.rnd.Drained());
        EXPECT_EQ(d.g.TurnBoundReplacements, c.picks.empty() ? 1 : 0);
        EXPECT_EQ(d.g.AnchorIndex, kLast);
        EXPECT_EQ(d.g.Board1(RowOf(kLast), ColumnOf(kLast)), code::DeadBoard1);
        EXPECT_TRUE(d.g.Player1Turn);
        EXPECT_FALSE(d.g.ComputerTurn);
        EXPECT_FALSE(d.g.Window.tmrAIAttack.Enabled);
        EXPECT_FALSE(d.g.BattleOn);
        EXPECT_EQ(d.g.Window.lbl1.Caption, "Game Over!  P2 Wins!");
    }
}

}  // namespace
}  // namespace vorlane::testing
