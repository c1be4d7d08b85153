/*
 * Test helpers that drive a game through the same entry points a player and the game's timers use.
 * ScriptedRandom returns queued values before it falls back to its generator, so a test chooses
 * each draw the game makes. GameDriver starts a game at level 1 and turns human moves into Click1
 * and Click2 calls. It turns computer moves into pushed draws followed by a timer tick.
 * LeftAlignedFleet, its cells and the water beside them give a fixed layout that
 * PlayBattleToTheEnd shoots through, and Caption and LogLines read text back through the view.
 */
#include "support/game_fixture.h"

#include "support/move_log.h"
#include "view/texts.h"
#include "view/window_view.h"

#include <sstream>

namespace vorlane::testing {

float ScriptedRandom::Rnd() {
    // Queued values are used first; once the queue is empty, draws come from gen_.
    if (queue_.empty()) return gen_.NextUnit();
    const float v = queue_.front();
    queue_.pop_front();
    return v;
}

void ScriptedRandom::PushBelow(int value, int n) {
    // Value 3 with n 10 gives 0.35, the middle of [0.3, 0.4).
    Push(static_cast<float>((value + 0.5) / n));
}

// Roll 1 gives 0.0005 and roll 251 gives 0.2505, so rolls 1 to 1000 map into (0, 1).
void ScriptedRandom::PushRoll(int roll) { Push(static_cast<float>((roll - 0.5) / 1000.0)); }

FleetPlan LeftAlignedFleet() {
    return {{{0, Heading::Right},
             {20, Heading::Right},
             {40, Heading::Right},
             {60, Heading::Right},
             {80, Heading::Right}}};
}

GameDriver::GameDriver(std::uint64_t seed) : rnd(seed) {
    StartUp(g);
    // Very Easy by default, so the computer's shot is one scripted draw.
    SelectLevel(g, 1);
}

int GameDriver::Toward(int index, Heading heading) {
    // A neighbour on a board 10 cells wide, with no check at the edges: Right from index 9 gives
    // 10.
    switch (heading) {
        case Heading::Up: return index - 10;
        case Heading::Down: return index + 10;
        case Heading::Right: return index + 1;
        case Heading::Left: return index - 1;
    }
    return index;
}

void GameDriver::PlaceHumanFleet(const FleetPlan& plan) {
    for (const ShipPlacement& p : plan) {
        Click1(p.anchor);
        // Two clicks per ship: the anchor, then the neighbouring cell in its heading.
        Click1(Toward(p.anchor, p.heading));
    }
    // An ASSERT failure here returns only from this helper; the test goes on running.
    ASSERT_TRUE(g.timers[TimerId::ComputerPlacement].enabled) << "the human's fleet did not stand";
}

void GameDriver::ComputerAnchorTick(int index) {
    rnd.PushCell(index);
    ComputerPlacementTick(g);
}

void GameDriver::ComputerDirectionTick(int roll) {
    rnd.PushRoll(roll);
    ComputerPlacementTick(g);
}

namespace {
int RollFor(Heading heading) {
    switch (heading) {
        case Heading::Right: return 1;    // index + 1
        case Heading::Left: return 251;   // index - 1
        case Heading::Down: return 501;   // index + 10
        case Heading::Up: return 751;     // index - 10
    }
    return 1;
}
}  // namespace

void GameDriver::PlaceComputerFleet(const FleetPlan& plan) {
    for (const ShipPlacement& p : plan) {
        ComputerAnchorTick(p.anchor);
        ComputerDirectionTick(RollFor(p.heading));
    }
    ASSERT_TRUE(g.battleOn) << "the computer's fleet did not stand";
}

void GameDriver::StartBattle(const FleetPlan& human, const FleetPlan& computer) {
    PlaceHumanFleet(human);
    PlaceComputerFleet(computer);
}

void GameDriver::ComputerFiresAt(int index) {
    // Pushed before the cell, in the order the attack tick draws them.
    rnd.PushBelow(0, 10);  // the timer's next interval
    rnd.PushCell(index);
    ComputerAttackTick(g);
}

const std::vector<int>& LeftAlignedFleetCells() {
    // The 17 cells the five ships cover when anchored at 0, 20, 40, 60 and 80 heading right, with
    // lengths 5, 4, 3, 3 and 2.
    static const std::vector<int> cells = {0,  1,  2,  3,  4,  20, 21, 22, 23,
                                           40, 41, 42, 60, 61, 62, 80, 81};
    return cells;
}

const std::vector<int>& WaterBesideLeftAlignedFleet() {
    // 17 cells in columns 9 and 8, none of them in the fleet, so every shot index has a miss to
    // match.
    static const std::vector<int> cells = {9,  19, 29, 39, 49, 59, 69, 79, 89,
                                           99, 8,  18, 28, 38, 48, 58, 68};
    return cells;
}

void GameDriver::PlayBattleToTheEnd(bool humanWins) {
    const std::vector<int>& fleet = LeftAlignedFleetCells();
    const std::vector<int>& water = WaterBesideLeftAlignedFleet();
    // The winner sinks the last fleet cell on shot 17, which ends the battle and the loop.
    for (std::size_t shot = 0; shot < fleet.size() && g.battleOn; ++shot) {
        Click2(humanWins ? fleet[shot] : water[shot]);
        // The human fires first, so when the human wins, the computer's 17th shot is never made.
        if (g.battleOn) ComputerFiresAt(humanWins ? water[shot] : fleet[shot]);
    }
}

void GameDriver::ExchangeShots(int humanCell, int computerCell) {
    Click2(humanCell);
    ComputerFiresAt(computerCell);
}

std::vector<int> GameDriver::CellsMarked(int side, Mark mark) const {
    std::vector<int> cells;
    for (int i = 0; i < kCells; ++i) {
        if (g.boards[side][i].mark == mark) cells.push_back(i);
    }
    return cells;
}

std::string Caption(const GameState& g, layout::LabelId id) { return English(LabelOf(ViewOf(g), id).text); }

std::vector<std::string> GameDriver::LogLines() const {
    return SplitMoveLog(EnglishMoveLog(ViewOf(g))).lines;
}

}  // namespace vorlane::testing
