// The ship step that both sides' placement feeds a cell into: anchor
// first, then a direction cell; refusals and placing.
#pragma once

#include "game/game_state.h"

namespace vorlane {

enum class ShipStepOutcome {
    NothingToPlace,  // the side's fleet already stands
    Anchored,        // the cell became (or stayed) the anchor
    Refused,         // occupied cell, off the board, or overlap: same ship again
    Placed,          // a ship stands and the next one is to be placed
    FleetComplete,   // the Patrol Boat stands: the caller hands over
};

// Runs the step for the ship `side` places next, with the cell `index` of
// that side's board; clickRow and clickColumn must already hold that cell.
// The prompt line follows every step of either side (the computer's too, as
// the original design has it); the human's anchor shows on its board.
ShipStepOutcome RunShipStep(GameState& g, int side, int index);

}  // namespace vorlane
