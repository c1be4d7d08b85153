// The shot step both firing sides take: the shot table (what a shot does by
// the code it finds in the cell) and what follows every shot.
#pragma once

#include "game/game_state.h"

namespace vorlane {

// What a shot found in its cell.
enum class ShotResult {
    Hit,        // a ship's cell not hit before
    Miss,       // water not fired at
    AtHit,      // a hit on a ship still afloat
    AtSpent,    // a miss or a cell of a sunk ship
};

// A fresh shot marks its cell and passes the turn; the others change nothing.
constexpr bool IsFresh(ShotResult r) { return r == ShotResult::Hit || r == ShotResult::Miss; }

// A firing side, and its own order of effects.
struct Shooter {
    int side;                     // who fires, as the move log names it
    int target;                   // the side whose board takes the shot; a fresh
                                  // shot hands it the turn (game/turn_handover.h)
    bool explosionFirst;          // on a hit, the explosion before the cell is marked
    // The shooter's own note of what the shot found, or nullptr: on a hit
    // after the cell is marked and before the explosion and the hand-over,
    // on a miss after the hand-over and the marking, else on its own.
    void (*note)(GameState&, ShotResult);
};

// Fires at cell `index` of the target's board, which clickRow and
// clickColumn must hold: marks a hit or a miss by the shot table and hands
// the turn over, or changes nothing at a cell already fired at. Then, after
// every shot: the cell goes into anchorRow, anchorColumn and anchorCell; a
// fresh shot gets its line in the move log; CheckSunkShips, ShowTurn and
// CheckGameOver run in this order.
ShotResult ApplyShot(GameState& g, const Shooter& shooter, int index);

}  // namespace vorlane
