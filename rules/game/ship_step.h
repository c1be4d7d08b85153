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

// Runs the step for the ship whose Placing flag is set for `side`, with the
// cell `index` of that side's board; ClickRow and ClickColumn must already
// hold that cell. The human's board
// shows the anchor and is repainted after the attempt; the computer's board
// keeps its pictures and its ships hidden.
ShipStepOutcome RunShipStep(GameState& g, int side, int index);

}  // namespace vorlane
