// The ring that marks where the computer aimed.
#pragma once

#include "game/game_state.h"

namespace vorlane {

// Shows the ring once the battle is on; parks and hides it before that.
void tmrTarget_Timer(GameState& g);
// Start-up and New Game: show the ring and start its timer.
void ShowReticle(GameState& g);
// Centre the ring on board-1 cell `index` (the attack tick's last step).
void AimReticle(GameState& g, int index);

}  // namespace vorlane
