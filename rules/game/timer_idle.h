// Which timer ticks cannot change anything, so that a front end need not
// wake for them. A tick of which this holds would leave the game as it is,
// but for the random source's state and, for the computer's attack timer,
// its own next interval (which only matters for a tick that does something).
#pragma once

#include "game/game_state.h"

namespace vorlane {

// True when a tick of `id` now would change nothing:
// - MoveCount: both counters already hold the cells fired at on their board;
// - ComputerAttack: the computer may not fire (after the human's winning
//   shot) and the ring already marks the cell it would be moved to;
// - Blinker: a battle is on and the prompt line is already dark;
// - AimRing: no battle is on and the ring is already parked and hidden.
// ComputerPlacement's ticks always work.
bool TickChangesNothing(const GameState& g, TimerId id);

}  // namespace vorlane
