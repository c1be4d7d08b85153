// The computer's placement: one random cell per tick into the ship step;
// and the placement picks, which choose those cells for either side's
// board (Place My Fleet uses them on the human's).
#pragma once

#include "game/game_state.h"

namespace vorlane {

// One tick of the computer's placement timer.
void ComputerPlacementTick(GameState& g);
// The placement picks: the next cell `side` feeds its ship step, drawn
// from the game's random source; they change nothing else. With no anchor
// set, an anchor; with one, a cell beside it that gives the direction.
// Levels 1 to 5: anchor anywhere, direction among the index neighbours.
int PickRandomPlacementCell(GameState& g, int side);
// Level 6: as above, but the anchor has no ship beside it (up, down, left, right).
int PickSpacedPlacementCell(GameState& g, int side);

}  // namespace vorlane
