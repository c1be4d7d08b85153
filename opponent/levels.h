// The firing routines of the six difficulty levels. Each puts a cell into
// TargetIndex and runs the shot step.
#pragma once

#include "game/game_state.h"

namespace vorlane {

void FireVeryEasy(GameState& g);     // 1: any cell, no memory
void FireEasy(GameState& g);         // 2: a cell beside exactly one hit, else any
void FireNormal(GameState& g);       // 3: follows lines of hits, else any
void FireHard(GameState& g);         // 4: follows lines of hits, else one checkerboard colour
void FireVeryHard(GameState& g);     // 5: adds how many ship places cover each cell
void FireExperimental(GameState& g); // 6: hunts the smallest ships with weighted profiles

// The routine of a level 1 .. 6, or nullptr for any other value.
using FiringRoutine = void (*)(GameState&);
FiringRoutine FiringRoutineOf(int level);

}  // namespace vorlane
