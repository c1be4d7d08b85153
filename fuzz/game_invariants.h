// What must hold of the game state whenever an event handler has returned,
// whatever the events before it were: checked after every event by the
// fuzzer over the event entry points and by the random-games test.
#pragma once

#include <string>

#include "game/game_state.h"

namespace vorlane {

// No computer turn takes more than this many ticks of its attack timer.
inline constexpr int kLongestComputerTurn = 101;

// The first invariant of `g` that does not hold, described in words; empty
// when every one holds. Reads `g` only.
//  - turn and phase flags: player2Turn and computerTurn agree, player1Turn
//    is their negation, battleOn and placing are never both set; in the
//    battle both fleets stand and none is sunk, after it exactly one is
//    sunk; while the human places, the computer's board is empty;
//  - cells: nothing is fired at during the placement; a hit or a sunk cell
//    lies under a ship, a miss under none;
//  - fleets: each ship is placed whole (exactly its length of cells, along
//    its placement) or not at all, in fleet order; its health equals its
//    cells not yet hit (its full length while unplaced); it is sunk exactly
//    when its health is 0, and then all its cells, and only then any, are
//    marked sunk;
//  - pictures: a placed ship has one picture over its board; the human's is
//    shown, the computer's stays hidden until the ship sinks or the game
//    is over;
//  - counters: scores and move counts never negative, each side's wins
//    equal to the other's losses, no move count over 100; the level,
//    parity and aimed cells within their ranges.
std::string BrokenInvariant(const GameState& g);

// Counts the attack-timer ticks of the computer's current turn: a tick
// counts when the computer was to fire as it began; the count restarts
// whenever the computer no longer has the turn.
class ComputerTurnLength {
public:
    // Call before every event, then After() once it has run.
    void Before(const GameState& g);
    // `attackTick`: the event was a tick of the computer's attack timer. Returns a
    // description of the fault when the turn has grown past
    // kLongestComputerTurn ticks, or empty.
    std::string After(const GameState& g, bool attackTick);

private:
    bool computerToFire_ = false;
    int ticks_ = 0;
};

}  // namespace vorlane
