// The computer's turn: the attack tick, the shot step, the bound on a
// turn's length, and the level buttons.
#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "opponent/turn_bound.h"
#include "support/game_fixture.h"
#include "support/placement_expectations.h"
#include "support/snapshot.h"
#include "game/grid_print.h"
#include "view/texts.h"

namespace vorlane::testing {
namespace {

using layout::LabelId;

// The k-th cell (0 .. 49) of the odd screen lines: water on both boards,
// whose default fleets lie on the even lines.
int OddLineCell(int k) { return 10 + 20 * (k / 10) + k % 10; }

// The default human fleet: Carrier 0-4, Vorlane 20-23, Submarine 40-42,
// Destroyer 60-62, Patrol Boat 80-81.
constexpr int kCarrierCell = 0;      // hit by the preparation
constexpr int kMissCell = 19;        // missed by the preparation
constexpr int kPatrolCells[] = {80, 81};  // sunk by the preparation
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
        ASSERT_EQ(GridCode(g.boards[kHuman][kCarrierCell], kHuman), 6);
        ASSERT_EQ(GridCode(g.boards[kHuman][kMissCell], kHuman), 7);
        ASSERT_EQ(GridCode(g.boards[kHuman][80], kHuman), -1);
    }
    // The human misses: the computer's turn begins.
    void HandOver() {
        Click2(HumanMiss());
        ASSERT_TRUE(g.computerTurn);
        ASSERT_TRUE(g.timers[TimerId::ComputerAttack].enabled);
    }
    // One attack tick whose draws are the interval and the pick ...
    void Tick(int pick, int intervalDraw = 0) { TickWithPicks({pick}, intervalDraw); }
    // ... or, late in a turn, the picks the tick repeats one after another ...
    void TickWithPicks(const std::vector<int>& picks, int intervalDraw = 0) {
        rnd.PushBelow(intervalDraw, 10);
        for (int pick : picks) rnd.PushCell(pick);
        ComputerAttackTick(g);
    }
    // ... or all the picks a tick may make, every one at `voidCell`, and
    // then the draw that replaces the pick among `among` cells.
    void TickWithEveryPickVoid(int voidCell, int draw, int among) {
        rnd.PushBelow(0, 10);
        for (int k = 0; k < kPickLimit; ++k) rnd.PushCell(voidCell);
        rnd.PushBelow(draw, among);
        ComputerAttackTick(g);
    }
    bool FiredAt(int cell) const { return IsFiredAt(g.boards[kHuman][cell]); }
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
        const long long replacementsBefore = g.turnBoundReplacements;
        for (int k = 0; k < count; ++k) {
            const int cell = kVoidCells[k % 3];
            Tick(cell);
            ASSERT_TRUE(g.computerTurn) << "void tick " << k + 1;
            ASSERT_TRUE(g.timers[TimerId::ComputerAttack].enabled) << "void tick " << k + 1;
            ASSERT_EQ(g.anchorCell, cell) << "void tick " << k + 1 << " was replaced";
            if (k % 25 == 24) {
                Click2(OddLineCell(45));
                Click1(At(5, 5));
            }
        }
        ASSERT_EQ(g.turnBoundReplacements, replacementsBefore);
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
        // The shot's only record, the ring moved to it, the timer re-timed
        // (its draw is 0: 1 ms) and the void shot counted for the turn's bound.
        GameState& e = expected.state;
        e.anchorRow = static_cast<i16>(RowOf(cell));
        e.anchorColumn = static_cast<i16>(ColumnOf(cell));
        e.anchorCell = static_cast<i16>(cell);
        e.aimRing.parked = false;
        e.aimRing.cell = cell;
        e.timers[TimerId::ComputerAttack].interval = 1;
        ++e.voidShotsInRow;
        expected.view = ViewOf(e);
        ExpectSameSnapshot(expected, Snapshot(g));
        EXPECT_EQ(Caption(g, LabelId::TurnLine), "AI's Turn");
        EXPECT_TRUE(g.timers[TimerId::ComputerAttack].enabled);
        EXPECT_EQ(g.anchorRow, RowOf(cell));
        EXPECT_EQ(g.anchorColumn, ColumnOf(cell));
        EXPECT_EQ(g.anchorCell, cell);
        EXPECT_FALSE(g.aimRing.parked);
        EXPECT_EQ(g.aimRing.cell, cell);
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
        {"hit on the Destroyer at row 3, column 2", At(3, 2), "C4", Picture::FGHit, 6,
         true},
        {"miss at row 3, column 7", At(3, 7), "H4", Picture::FGMiss, 7, false},
    };
    for (const FreshShotCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameDriver d;
        d.StartBattle();
        d.Click2(OddLineCell(0));
        const std::string logBefore = EnglishMoveLog(ViewOf(d.g));
        const std::size_t soundsBefore = d.g.requests.sounds.size();
        const Board board2Before = d.g.boards[kComputer];

        d.ComputerFiresAt(c.cell);

        const GameState& g = d.g;
        EXPECT_EQ(ViewOf(g).cells[kHuman][c.cell], c.picture);
        EXPECT_EQ(GridCode(g.boards[kHuman][c.cell], kHuman), c.newCode);
        for (const ShipClass& info : kFleet) {
            const int expected = info.length - (c.hit && info.ship == Ship::Destroyer ? 1 : 0);
            EXPECT_EQ(g.fleets[kHuman][info.ship].health, expected) << info.gridTag;
            EXPECT_EQ(g.fleets[kComputer][info.ship].health, info.length) << info.gridTag;
        }
        if (c.hit) {
            ASSERT_EQ(g.requests.sounds.size(), soundsBefore + 1);
            EXPECT_EQ(g.requests.sounds.back(), (SoundRequest{SoundEffect::Explosion, 35}));
        } else {
            EXPECT_EQ(g.requests.sounds.size(), soundsBefore);
        }
        EXPECT_EQ(Caption(g, LabelId::TurnLine), "Player 1's Turn");
        EXPECT_TRUE(g.player1Turn);
        EXPECT_FALSE(g.player2Turn);
        EXPECT_FALSE(g.computerTurn);
        EXPECT_FALSE(g.timers[TimerId::ComputerAttack].enabled);
        EXPECT_TRUE(g.battleOn);
        EXPECT_EQ(EnglishMoveLog(ViewOf(g)), logBefore + ": 'P2' :: " + c.name + " :: :\r\n");
        EXPECT_EQ(g.anchorCell, c.cell);
        EXPECT_EQ(g.aimRing.cell, c.cell);
        // The human's marker shows the turn again.
        EXPECT_EQ(Caption(g, LabelId::PlayerMarker), kHyphens);
        EXPECT_EQ(Caption(g, LabelId::ComputerMarker), kUnderscores);
        EXPECT_EQ(ViewOf(g).boardHeader[kHuman].back, colour::Red);
        EXPECT_EQ(g.boards[kComputer], board2Before);

        // The human may fire again; the next click goes to the computer again.
        d.Click2(OddLineCell(1));
        EXPECT_TRUE(d.g.computerTurn);
        EXPECT_TRUE(d.g.timers[TimerId::ComputerAttack].enabled);
    }
}

TEST_F(TurnDriver, EveryTickRetimesTheTimerToOneToTenMs) {
    PrepareFiredCells();
    HandOver();
    for (int draw = 0; draw < 10; ++draw) {
        Tick(kMissCell, draw);
        EXPECT_EQ(g.timers[TimerId::ComputerAttack].interval, draw + 1);
    }
    // The extremes of a draw in [0, 1).
    for (const auto& [draw, interval] : {std::pair{0.0f, 1}, {std::nextafter(1.0f, 0.0f), 10}}) {
        rnd.Push(draw);
        rnd.PushCell(kMissCell);
        ComputerAttackTick(g);
        EXPECT_EQ(g.timers[TimerId::ComputerAttack].interval, interval) << draw;
    }
    // The tick that ends the turn is re-timed too.
    Tick(At(5, 5), 3);
    EXPECT_FALSE(g.timers[TimerId::ComputerAttack].enabled);
    EXPECT_EQ(g.timers[TimerId::ComputerAttack].interval, 4);
}

TEST_F(TurnDriver, TickAfterTheHumansWinningShotOnlyRetimesAndAims) {
    StartBattle();
    std::vector<int> targets;
    for (const ShipClass& ship : kFleet) {
        for (int i = 0; i < kCells; ++i) {
            if (g.boards[kComputer][i].ship == ship.ship) targets.push_back(i);
        }
    }
    ASSERT_EQ(targets.size(), 17u);
    // Computer misses on the human's odd screen lines.
    for (std::size_t k = 0; k + 1 < targets.size(); ++k) {
        ExchangeShots(targets[k], OddLineCell(static_cast<int>(k)));
    }
    const int lastComputerTarget = g.targetCell;
    Click2(targets.back());
    ASSERT_EQ(Caption(g, LabelId::TurnLine), "Game Over!  P1 Wins!");
    ASSERT_FALSE(g.battleOn);
    ASSERT_TRUE(g.computerTurn) << "the winning shot handed the turn over";
    ASSERT_TRUE(g.timers[TimerId::ComputerAttack].enabled);

    for (int draw : {6, 0, 9}) {
        SCOPED_TRACE("interval draw " + std::to_string(draw));
        Snapshot before(g);
        before.state.timers[TimerId::ComputerAttack].interval = draw + 1;  // the tick re-times it
        const i16 anchorIndex = g.anchorCell, clickRow = g.clickRow, clickColumn = g.clickColumn;
        g.aimRing.parked = true;
        g.aimRing.cell = -1;
        // Only the interval is scripted: a shot, whatever its pick, would
        // show in the fields or in the recorded cell.
        rnd.PushBelow(draw, 10);
        ComputerAttackTick(g);
        ExpectSameSnapshot(before, Snapshot(g));
        EXPECT_EQ(g.targetCell, lastComputerTarget);
        EXPECT_EQ(g.anchorCell, anchorIndex);
        EXPECT_EQ(g.clickRow, clickRow);
        EXPECT_EQ(g.clickColumn, clickColumn);
        EXPECT_EQ(g.timers[TimerId::ComputerAttack].interval, draw + 1);
        EXPECT_FALSE(g.aimRing.parked);
        EXPECT_EQ(g.aimRing.cell, lastComputerTarget);
    }
}

// ---- Level buttons ---------------------------------------------------------

constexpr const char* kHeaders[kLevelCount] = {"P2 (Very Easy)", "P2 (Easy)",      "P2 (Normal)",
                                               "P2 (Hard)",      "P2 (Very Hard)", "P2 (Experimental)"};

void ExpectLevelSelected(const GameState& g, int level) {
    EXPECT_EQ(g.level, level);
    EXPECT_EQ(Caption(g, LabelId::ComputerHeader), kHeaders[level - 1]);
    const WindowView view = ViewOf(g);
    for (int n = 1; n <= kLevelCount; ++n) {
        EXPECT_EQ(view.levelButtons[n - 1].on, n == level) << "button " << n;
    }
}

TEST_F(TurnDriver, EachButtonSelectsItsLevelAndOnlyItself) {
    for (int from = 1; from <= kLevelCount; ++from) {
        for (int to = 1; to <= kLevelCount; ++to) {
            SCOPED_TRACE("from level " + std::to_string(from) + " to " + std::to_string(to));
            SelectLevel(g, from);
            SelectLevel(g, to);
            ExpectLevelSelected(g, to);
        }
    }
}

TEST_F(TurnDriver, LevelSurvivesNewGame) {
    for (int level = 1; level <= kLevelCount; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        GameDriver d;
        d.StartBattle();
        SelectLevel(d.g, level);
        d.Click2(OddLineCell(0));  // mid-battle, in the computer's turn
        NewGame(d.g);
        ExpectLevelSelected(d.g, level);
        NewGame(d.g);
        ExpectLevelSelected(d.g, level);
    }
}

// ---- targetMode in the shot step -------------------------------------------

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
                SelectLevel(d.g, level);
                d.g.targetMode = initial;
                d.g.targetCell = static_cast<i16>(c.cell);
                FireAtTarget(d.g);
                EXPECT_EQ(d.g.anchorCell, c.cell);
                const Mode m = c.byLevel[level - 1];
                const bool expected = m == Set ? true : m == Clear ? false : initial;
                EXPECT_EQ(d.g.targetMode, expected);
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
        const std::string logBefore = EnglishMoveLog(ViewOf(d.g));

        d.rnd.PushBelow(0, 10);  // the timer's next interval
        for (int k = 0; k < c.voidPicks; ++k) d.rnd.PushCell(kVoidCells[k % 3]);
        if (c.thenFresh) d.rnd.PushCell(kFresh);
        if (c.replaced) d.rnd.PushBelow(10, static_cast<int>(unfired.size()));
        ComputerAttackTick(d.g);

        EXPECT_TRUE(d.rnd.Drained()) << "the tick made other draws than scripted";
        EXPECT_EQ(d.g.turnBoundReplacements, c.replaced ? 1 : 0);
        const bool turnEnds = c.thenFresh || c.replaced;
        EXPECT_EQ(d.g.computerTurn, !turnEnds);
        EXPECT_EQ(d.g.player1Turn, turnEnds);
        EXPECT_EQ(d.g.timers[TimerId::ComputerAttack].enabled, !turnEnds);
        const int cell = d.g.anchorCell;
        if (c.thenFresh) {
            EXPECT_EQ(cell, kFresh);
        } else if (c.replaced) {
            EXPECT_TRUE(std::find(unfired.begin(), unfired.end(), cell) != unfired.end())
                << "replaced by cell " << cell << ", which was fired at before";
        } else {
            EXPECT_EQ(cell, kVoidCells[0]);
        }
        EXPECT_EQ(d.g.targetCell, cell);
        EXPECT_EQ(d.g.aimRing.cell, cell);
        if (turnEnds) {
            EXPECT_TRUE(d.FiredAt(cell));
            EXPECT_EQ(EnglishMoveLog(ViewOf(d.g)), logBefore + ": 'P2' :: " +
                                                CellName(cell) +
                                                " :: :\r\n");
        } else {
            EXPECT_EQ(EnglishMoveLog(ViewOf(d.g)), logBefore);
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
        ASSERT_EQ(d.g.turnBoundReplacements, 1) << "draw " << draw;
        reached.insert(d.g.anchorCell);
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
    ASSERT_TRUE(g.player1Turn);
    // ... so the next turn needs 100 voids of its own before the bound acts,
    for (int turn = 1; turn <= 2; ++turn) {
        SCOPED_TRACE("turn " + std::to_string(turn) + " after that");
        HandOver();
        VoidTicks(kVoidShotLimit);
        ASSERT_FALSE(HasFatalFailure());
        TickWithEveryPickVoid(kMissCell, 0, static_cast<int>(UnfiredCells().size()));
        EXPECT_EQ(g.turnBoundReplacements, turn);
        EXPECT_TRUE(g.player1Turn);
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
            if (i == kLastCell) continue;
            Cell cell = g.boards[kHuman][i];
            cell.mark = cell.ship ? Mark::Hit : Mark::Miss;
            g.boards[kHuman].Set(RowOf(i), ColumnOf(i), cell);
        }
        for (const ShipClass& info : kFleet) g.fleets[kHuman][info.ship].health = 0;
        g.fleets[kHuman][Ship::PatrolBoat].health = 1;
        HandOver();
        ASSERT_EQ(UnfiredCells(), std::vector<int>{kLastCell});
        ASSERT_TRUE(g.fleets[kHuman][Ship::Destroyer].sunk);
        ASSERT_FALSE(g.fleets[kHuman][Ship::PatrolBoat].sunk);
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
        EXPECT_EQ(d.g.turnBoundReplacements, c.picks.empty() ? 1 : 0);
        EXPECT_EQ(d.g.anchorCell, kLast);
        EXPECT_EQ(GridCode(d.g.boards[kHuman][kLast], kHuman), -1);
        EXPECT_TRUE(d.g.player1Turn);
        EXPECT_FALSE(d.g.computerTurn);
        EXPECT_FALSE(d.g.timers[TimerId::ComputerAttack].enabled);
        EXPECT_FALSE(d.g.battleOn);
        EXPECT_EQ(Caption(d.g, LabelId::TurnLine), "Game Over!  P2 Wins!");
    }
}

}  // namespace
}  // namespace vorlane::testing
