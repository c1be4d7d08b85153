// The rule that ends every computer turn. Within one turn, once
// kVoidShotLimit void shots (shots at cells already fired at) have been made
// in a row, a pick that falls on a cell already fired at is replaced by a
// cell not yet fired at: uniformly among those of the highest weight in the
// grid the level has just built, or among all of them when the level built
// none. So no turn takes more than kVoidShotLimit + 1 ticks.
#pragma once

#include "game/game_state.h"

namespace vorlane {

inline constexpr int kVoidShotLimit = 100;

// Called by the shot step before it reads TargetIndex. Returns true when it
// replaced the pick.
bool ApplyTurnBound(GameState& g);

// Bookkeeping: a new computer turn begins; a shot was void or not.
void StartComputerTurn(GameState& g);
void CountShot(GameState& g, bool wasVoid);

}  // namespace vorlane
