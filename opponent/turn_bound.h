// The rule that ends every computer turn. Within one turn, once
// kVoidShotLimit void shots (shots at cells already fired at) have been made
// in a row, a pick that falls on a cell already fired at is replaced by a
// cell not yet fired at: uniformly among those of the highest weight in the
// grid the level has just built, or among all of them when the level built
// none. So no turn takes more than kVoidShotLimit + 1 ticks.
#pragma once

#include "game/game_state.h"
#include "opponent/levels.h"

namespace vorlane {

inline constexpr int kVoidShotLimit = 100;

// Called by the attack tick between `level`'s pick and the shot step.
// Returns true when it replaced the pick.
bool ApplyTurnBound(GameState& g, const Level& level);

// Bookkeeping: a new computer turn begins; a shot was void or not.
void StartComputerTurn(GameState& g);
void CountShot(GameState& g, bool wasVoid);

}  // namespace vorlane
