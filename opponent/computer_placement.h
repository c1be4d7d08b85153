// The computer's placement: one random cell per tick into the ship step.
#pragma once

#include "game/game_state.h"

namespace vorlane {

void tmrAIPlacement_Timer(GameState& g);
void ComputerPlacementStep(GameState& g);
// Levels 1 to 5: anchor anywhere, direction among the index neighbours.
void PickRandomPlacementCell(GameState& g);
// The same pick for the ship `side` is placing (the one-argument form is
// side 1); tools use it to place side 0's fleet the way the computer does.
void PickRandomPlacementCell(GameState& g, int side);
// Level 6: as above, but the anchor has no ship beside it (up, down, left, right).
void PickSpacedPlacementCell(GameState& g);

}  // namespace vorlane
