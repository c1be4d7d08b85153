// The ring that marks where the computer aimed: when it is shown and where.
#pragma once

#include "game/game_state.h"

namespace vorlane {

// Shows the ring once the battle is on; parks and hides it before that.
void AimRingTick(GameState& g);
// Start-up and New Game: show the ring and start its timer.
void ShowAimRing(GameState& g);
// Centres the ring on the human's cell `index` (the attack tick's last step).
void AimRingAt(GameState& g, int index);

}  // namespace vorlane
