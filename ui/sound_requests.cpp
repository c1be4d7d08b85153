/*
 * Fills the window model's four sound players and queues play requests. Each request also records
 * its volume on its player, and the queue is left for the front end to play in order.
 */
#include "ui/sound_requests.h"

namespace vorlane {

void SetUpSoundPlayers(GameState& g) {
    static constexpr const char* kFiles[] = {"sink.wav", "explosion1.wav", "lose.mp3", "win.mp3"};
    for (SoundPlayer& p : g.Window.wmpSound) p.Volume = 0;
    for (int i = 0; i < 4; ++i) g.Window.wmpSound[i].File = kFiles[i];
}

void PlaySound(GameState& g, SoundEffect player, int volume) {
    g.Window.wmpSound[static_cast<int>(player)].Volume = volume;
    g.Window.Sounds.push_back({player, volume});
}

void PlayExplosionSound(GameState& g) { PlaySound(g, SoundEffect::Explosion, kEffectVolume); }
void PlaySinkSound(GameState& g) { PlaySound(g, SoundEffect::Sink, kEffectVolume); }

}  // namespace vorlane
