// Sound effects: the game asks, the front end plays.
#pragma once

#include "game/game_state.h"

namespace vorlane {

inline constexpr int kEffectVolume = 35;
inline constexpr int kTuneVolume = 45;

// Start-up: every player at volume 0, then players 0 .. 3 get their files.
void SetUpSoundPlayers(GameState& g);
void PlayExplosionSound(GameState& g);
void PlaySinkSound(GameState& g);
// Stop the player, set its volume, start it from the beginning.
void PlaySound(GameState& g, SoundEffect player, int volume);

}  // namespace vorlane
