// The human's clicks on the top-left board: placing the fleet, and taking
// back the anchor of the ship being placed.
#pragma once

#include "game/game_state.h"

namespace vorlane {

// A mouse button released over the human's cell `index`; any button counts.
void PlayerCellReleased(GameState& g, int index);

// The right button released over the human's cell `index`: takes back an
// anchor that is set (TakeBackAnchor); otherwise it counts as any button
// does (PlayerCellReleased).
void PlayerCellRightReleased(GameState& g, int index);

// While the human places a ship whose anchor is set: the anchor goes and
// the prompt asks for the same ship again, as after a refused ship;
// nothing else changes. Anywhere else it does nothing.
void TakeBackAnchor(GameState& g);

// The human places now: the placement phase, the human's turn, a ship
// still to place.
bool HumanPlacing(const GameState& g);

}  // namespace vorlane
