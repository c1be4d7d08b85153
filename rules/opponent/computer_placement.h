// The computer's placement: one random cell per tick into the ship step.
#pragma once

#include "game/game_state.h"

namespace vorlane {

// One tick of the computer's placement timer.
void ComputerPlacementTick(GameState& g);
// Levels 1 to 5: anchor anywhere, direction among the index neighbours.
void PickRandomPlacementCell(GameState& g);
// Level 6: as above, but the anchor has no ship beside it (up, down, left, right).
void PickSpacedPlacementCell(GameState& g);

}  // namespace vorlane
