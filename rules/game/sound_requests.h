// Sound effects: the game asks, the front end plays. What each effect is
// (file, volume) is its row of kSoundEffects (game/sound_effects.h).
#pragma once

#include "game/game_state.h"

namespace vorlane {

// Stop the effect's player, set its volume, start it from the beginning:
// at the effect's own volume, or at `volume` (0 .. 100).
void PlaySound(GameState& g, SoundEffect effect);
void PlaySound(GameState& g, SoundEffect effect, int volume);
void PlayExplosionSound(GameState& g);
void PlaySinkSound(GameState& g);

}  // namespace vorlane
