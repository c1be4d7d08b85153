// End-games at the bound on a computer turn: where the level's own picks
// would still reach a fresh cell, the turn ends on the cell they reach,
// however long the turn has run; where they never can, the replacement
// ends it within 101 ticks.
#include <algorithm>
#include <string>
#include <vector>

#include "opponent/turn_bound.h"
#include "support/board_scene.h"
#include "support/game_fixture.h"

namespace vorlane::testing {
namespace {

using layout::LabelId;

// The left-aligned fleet's ships on board 1, in fleet order.
const std::vector<std::vector<int>> kShipCells = {
    {0, 1, 2, 3, 4}, {20, 21, 22, 23}, {40, 41, 42}, {60, 61, 62}, {80, 81}};

constexpr int kDestroyerMiddle = 61;  // between hits at 60 and 62: weight 200 at "Easy"
constexpr int kFarWater = 99;         // no hit near: weight 0
constexpr int kPatrolBoat[] = {80, 81};

// A battle of the left-aligned fleets in which board 1 holds, besides the
// cells in `fresh`, only cells fired at: every water cell missed, a ship
// with a fresh cell hit on its other cells and still afloat, every other
// ship sunk. The level is chosen and the human's miss has handed over.
struct EndGame : GameDriver {
    EndGame(std::uint64_t seed, int level, const std::vector<int>& fresh) : GameDriver(seed) {
        StartBattle();
        Scene scene;
        const auto isFresh = [&](int i) {
            return std::find(fresh.begin(), fresh.end(), i) != fresh.end();
        };
        std::vector<bool> shipCell(kCells, false);
        for (std::size_t s = 0; s < kShipCells.size(); ++s) {
            const Ship ship = kFleet[s].ship;
            int left = 0;
            for (int i : kShipCells[s]) left += isFresh(i) ? 1 : 0;
            g.fleets[kHuman][ship].health = static_cast<i16>(left);
            for (int i : kShipCells[s]) {
                shipCell[i] = true;
                if (isFresh(i)) continue;
                (left > 0 ? scene.hits : scene.sunk).push_back({RowOf(i), ColumnOf(i)});
            }
            if (left == 0) scene.sunkShips.push_back(ship);
        }
        for (int i = 0; i < kCells; ++i) {
            if (!shipCell[i] && !isFresh(i)) scene.misses.push_back({RowOf(i), ColumnOf(i)});
        }
        PaintScene(g, scene);
        SelectLevel(g, level);
        Click2(9);  // water on board 2
    }

    // Runs the computer's turn to its end; returns the attack ticks it took.
    int PlayComputerTurn() {
        int ticks = 0;
        while (g.computerTurn && g.timers[TimerId::ComputerAttack].enabled && ticks <= kVoidShotLimit + 10) {
            ComputerAttackTick(g);
            ++ticks;
        }
        return ticks;
    }
};

struct EndGameCase {
    const char* what;
    int level;
    std::vector<int> fresh;
    int (*expected)(const GameState&);  // the cell the level's picks reach
    int longTurnsAtLeast;  // runs that reach the bound, where it matters
};

// Where the level's picks reach a fresh cell with some chance on every
// tick, the turn ends on the cell they reach, every time, also in the runs
// that reach 100 void shots; nothing is ever replaced.
TEST(TurnBound, EndGamesTheLevelsFinishEndOnTheCellItsPicksReach) {
    const EndGameCase cases[] = {
        // The search of "Easy" tops out at 100: the cell between two hits
        // (200) is never picked, the far water cell (0) is, now and then.
        {"Easy with a cell between two hits and a cell of weight 0", 2,
         {kDestroyerMiddle, kFarWater}, [](const GameState&) { return kFarWater; }, 60},
        // "Hard" out of target mode picks only cells of its checkerboard
        // colour: of the Patrol Boat's two cells, only the one of that colour.
        {"Hard not in target mode with the Patrol Boat's two cells left", 4,
         {kPatrolBoat[0], kPatrolBoat[1]},
         [](const GameState& g) { return kPatrolBoat[g.huntParity == 0 ? 0 : 1]; }, 15},
    };
    constexpr int kRuns = 300;
    for (const EndGameCase& c : cases) {
        SCOPED_TRACE(c.what);
        int longTurns = 0;
        for (int run = 0; run < kRuns; ++run) {
            EndGame d(1000 + static_cast<std::uint64_t>(run), c.level, c.fresh);
            ASSERT_TRUE(d.g.computerTurn);
            ASSERT_FALSE(d.g.targetMode);
            const int expected = c.expected(d.g);
            const int ticks = d.PlayComputerTurn();
            ASSERT_LE(ticks, kVoidShotLimit + 1) << "run " << run;
            ASSERT_EQ(d.g.anchorCell, expected) << "run " << run << ", after " << ticks << " ticks";
            ASSERT_TRUE(d.g.player1Turn) << "run " << run;
            ASSERT_EQ(d.g.turnBoundReplacements, 0) << "run " << run;
            for (int other : c.fresh) {
                if (other != expected) {
                    ASSERT_FALSE(IsFiredAt(d.g.boards[kHuman][other]));
                }
            }
            if (ticks == kVoidShotLimit + 1) ++longTurns;
        }
        // The scene really tests the bound: many turns ran into it.
        EXPECT_GE(longTurns, c.longTurnsAtLeast);
    }
}

// Where the level's picks can never reach the one fresh cell, every pick of
// the 101st tick is void too, and the replacement fires at that cell.
TEST(TurnBound, ATurnThePicksCanNeverEndIsEndedByTheReplacementAtTheHundredAndFirstTick) {
    const struct {
        const char* what;
        int level;
        bool destroyerLeft;  // else the Patrol Boat's cell off the level's colour
    } cases[] = {
        {"Easy with only the cell between two hits left", 2, true},
        {"Hard out of target mode with only a cell off its colour left", 4, false},
    };
    for (const auto& c : cases) {
        for (std::uint64_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(std::string(c.what) + ", seed " + std::to_string(seed));
            // The parity is drawn at start-up: learn it from a game of the same seed.
            const int parity = GameDriver(seed).g.huntParity;
            const int last = c.destroyerLeft ? kDestroyerMiddle : kPatrolBoat[parity == 0 ? 1 : 0];
            EndGame d(seed, c.level, {last});
            ASSERT_EQ(d.g.huntParity, parity);
            EXPECT_EQ(d.PlayComputerTurn(), kVoidShotLimit + 1);
            EXPECT_EQ(d.g.turnBoundReplacements, 1);
            EXPECT_EQ(d.g.anchorCell, last);
            EXPECT_FALSE(d.g.battleOn);
            EXPECT_EQ(Caption(d.g, LabelId::TurnLine), "Game Over!  P2 Wins!");
        }
    }
}

}  // namespace
}  // namespace vorlane::testing
