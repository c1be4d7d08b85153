// The bound on one computer turn. A turn ends when the shot step finds a
// cell not yet fired at and hands the turn back (ApplyShot in
// game/shot_step.cpp, through HandTurnTo in game/turn_handover.cpp); this
// rule only bounds how many ticks that takes. Within one turn, once
// kVoidShotLimit void shots (shots at cells already fired at) have been made
// in a row, the tick repeats the level's own pick on the same state until a
// pick falls on a cell not yet fired at, making at most kPickLimit picks. A
// void shot changes nothing a pick reads, so the turn ends on the cell it
// would have ended on had it kept ticking; only the wait is shorter. Only
// when every one of those picks falls on a cell already fired at is the pick
// replaced: uniformly among the cells not yet fired at of the highest weight
// in the grid the level has just built, or among all of them for a level
// that builds none. So no turn takes more than kVoidShotLimit + 1 ticks.
#pragma once

#include "game/game_state.h"
#include "opponent/levels.h"

namespace vorlane {

inline constexpr int kVoidShotLimit = 100;
inline constexpr int kPickLimit = 10'000;

// The attack tick's choice of a cell: `level`'s pick, repeated or replaced
// as the rule says. Returns true when it replaced the pick.
bool PickTarget(GameState& g, const Level& level);

// Bookkeeping: a new computer turn begins (HandTurnTo calls it); a shot was
// void or not.
void StartComputerTurn(GameState& g);
void CountShot(GameState& g, bool wasVoid);

}  // namespace vorlane
