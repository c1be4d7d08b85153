/*
 * Records sound requests on the window model: start-up gives each player its file, and each play
 * sets the player's volume and queues the effect in Sounds.
 */
#include "view/sound_requests.h"

namespace vorlane {

void SetUpSoundPlayers(GameState& g) {
    for (const SoundEffectInfo& effect : kSoundEffects) {
        // Players are indexed by the effect's enum value.
        SoundPlayer& player = g.Window.wmpSound[static_cast<std::size_t>(effect.Effect)];
        player.File = effect.File;
        player.Volume = 0;
    }
}

void PlaySound(GameState& g, SoundEffect effect, int volume) {
    // at() throws for an effect beyond the players' array.
    g.Window.wmpSound.at(static_cast<std::size_t>(effect)).Volume = volume;
    g.Window.Sounds.push_back({effect, volume});
}

void PlaySound(GameState& g, SoundEffect effect) {
    PlaySound(g, effect, kSoundEffects.at(static_cast<std::size_t>(effect)).Volume);
}

void PlayExplosionSound(GameState& g) { PlaySound(g, SoundEffect::Explosion); }
void PlaySinkSound(GameState& g) { PlaySound(g, SoundEffect::Sink); }

}  // namespace vorlane
