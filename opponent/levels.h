// The firing routines of the six difficulty levels. Each puts a cell into
// TargetIndex and runs the shot step.
#pragma once

#include "game/game_state.h"

namespace vorlane {

void FireVeryEasy(GameState& g);

// The routine of a level 1 .. 6, or nullptr for any other value.
using FiringRoutine = void (*)(GameState&);
FiringRoutine FiringRoutineOf(int level);

}  // namespace vorlane
