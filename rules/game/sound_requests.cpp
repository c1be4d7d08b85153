/*
 * Queues sound requests on the game state for the front end to play; the one-argument form takes
 * the volume from the effect's row of kSoundEffects.
 */
#include "game/sound_requests.h"

namespace vorlane {

void PlaySound(GameState& g, SoundEffect effect, int volume) {
    g.requests.sounds.push_back({effect, volume});
}

void PlaySound(GameState& g, SoundEffect effect) {
    // at() throws std::out_of_range for a value that names no effect.
    PlaySound(g, effect, kSoundEffects.at(static_cast<std::size_t>(effect)).volume);
}

void PlayExplosionSound(GameState& g) { PlaySound(g, SoundEffect::Explosion); }
void PlaySinkSound(GameState& g) { PlaySound(g, SoundEffect::Sink); }

}  // namespace vorlane
