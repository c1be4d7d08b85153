// Shared test support: a random source whose draws a test can script, and
// a fixture that starts the game and plays through its event entry points.
#pragma once

#include <deque>

#include <gtest/gtest.h>

#include "game/events.h"
#include "view/layout.h"
#include "view/window_view.h"

namespace vorlane::testing {

// Serves queued values first, then a seeded generator. Reseeding does not
// touch the queue, so a test fixes exactly the draws it cares about.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::uint64_t seed = 1) : gen_(seed) {}
    float Rnd() override;
    void Randomize() override { ++reseeds; }

    void Push(float value) { queue_.push_back(value); }
    // A draw that Int(Rnd * n) turns into `value`.
    void PushBelow(int value, int n);
    void PushCell(int index) { PushBelow(index, 100); }
    // A draw that Int(Rnd * 1000 + 1) turns into `roll` (1 .. 1000).
    void PushRoll(int roll);
    bool Drained() const { return queue_.empty(); }

    int reseeds = 0;

private:
    std::deque<float> queue_;
    Xoshiro128 gen_;
};

// A fleet as the game keeps its placements: each ship's anchor cell and the
// way it runs from there (game/game_state.h).
using FleetPlan = std::array<ShipPlacement, 5>;

// Carrier, Vorlane, Submarine, Destroyer, Patrol Boat along screen lines
// 0, 2, 4, 6, 8, each starting in the left column and running right.
FleetPlan LeftAlignedFleet();

// A started game at "Very Easy" with helpers that play it through its
// event entry points. Tests that need several fresh games make several.
class GameDriver {
public:
    GameDriver() : GameDriver(7) {}
    // `seed` fixes the draws no test has queued.
    explicit GameDriver(std::uint64_t seed);

    // Mouse releases on a board cell.
    void Click1(int index) { PlayerCellReleased(g, index); }
    void Click2(int index) { ComputerCellReleased(g, index); }

    // The cell one step from `index` in `heading` (the second click).
    static int Toward(int index, Heading heading);

    // Places the human's fleet by clicks: anchor, then the cell next to it.
    void PlaceHumanFleet(const FleetPlan& plan = LeftAlignedFleet());
    // One computer placement tick whose draw is the given cell (anchor) ...
    void ComputerAnchorTick(int index);
    // ... or the given direction roll.
    void ComputerDirectionTick(int roll);
    // Places the computer's fleet by ticks with scripted draws.
    void PlaceComputerFleet(const FleetPlan& plan = LeftAlignedFleet());
    // Both fleets placed: the battle is on, the human to fire.
    void StartBattle(const FleetPlan& human = LeftAlignedFleet(),
                     const FleetPlan& computer = LeftAlignedFleet());
    // One tick of the computer's attack timer whose pick is `index`
    // (at the "Very Easy" level).
    void ComputerFiresAt(int index);
    // Plays the battle of the left-aligned fleets to its end: the winner
    // fires at the loser's ship cells in fleet order, the loser at water.
    void PlayBattleToTheEnd(bool humanWins);
    // Human at `humanCell`, then the computer at `computerCell`.
    void ExchangeShots(int humanCell, int computerCell);

    // Cells of a side's board with the given mark, as indices.
    std::vector<int> CellsMarked(int side, Mark mark) const;
    std::vector<std::string> LogLines() const;

    ScriptedRandom rnd;
    GameState g{rnd};
};

class GameFixture : public ::testing::Test, public GameDriver {};

// The 17 ship cells of the left-aligned fleet, and 17 water cells beside it.
const std::vector<int>& LeftAlignedFleetCells();
const std::vector<int>& WaterBesideLeftAlignedFleet();

// What a label of the window says, in English.
std::string Caption(const GameState& g, layout::LabelId id);

// Cell index of (row, column).
constexpr int At(int row, int column) { return IndexOf(row, column); }

}  // namespace vorlane::testing
