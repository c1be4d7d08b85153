#include "ui/sound/sound_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <utility>

#include "ui/sound/alsa_messages.h"

namespace vorlane {

namespace {

constexpr int kPlayers = 4;  // channel n plays player n
constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;  // about 23 ms: short enough for a hit to be heard at once

int Channel(SoundEffect player) { return static_cast<int>(player); }

// The mixer's level (0 .. MIX_MAX_VOLUME) nearest to a player volume (0 .. 100).
int MixerVolume(int volume) {
    volume = std::clamp(volume, 0, 100);
    return (volume * MIX_MAX_VOLUME + 50) / 100;
}

}  // namespace

SoundOutput::SoundOutput(std::filesystem::path fxFolder) : fxFolder_(std::move(fxFolder)) {
    // The window owns Ctrl+C and termination; SDL must not turn them into
    // quit events nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SilenceAlsaMessages();
    if (SDL_Init(SDL_INIT_AUDIO) != 0) {
        error_ = SDL_GetError();
        return;
    }
    sdlAudio_ = true;
    Mix_Init(MIX_INIT_MP3);  // without an MP3 decoder the tunes stay silent
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) != 0) {
        error_ = Mix_GetError();
        return;
    }
    Mix_AllocateChannels(kPlayers);
    Mix_MasterVolume(MIX_MAX_VOLUME);  // not muted, whatever an earlier output left
    ready_ = true;
}

SoundOutput::~SoundOutput() {
    if (ready_) Mix_HaltChannel(-1);
    FreeChunks();
    if (ready_) Mix_CloseAudio();
    if (sdlAudio_) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SoundOutput::FreeChunks() {
    for (int i = 0; i < kPlayers; ++i) {
        if (chunks_[i] == nullptr) continue;
        Mix_HaltChannel(i);
        Mix_FreeChunk(chunks_[i]);
        chunks_[i] = nullptr;
    }
}

void SoundOutput::SetUp(const std::array<SoundPlayer, 4>& players) {
    FreeChunks();
    if (!ready_) return;
    for (int i = 0; i < kPlayers; ++i) {
        const std::string& file = players[i].File;
        if (file.empty()) continue;
        // Decoded whole into the device's format (MP3 included), so a play
        // starts at once and every player can overlap the others.
        chunks_[i] = Mix_LoadWAV((fxFolder_ / file).string().c_str());
    }
}

bool SoundOutput::Loaded(SoundEffect player) const {
    const int channel = Channel(player);
    return channel >= 0 && channel < kPlayers && chunks_[channel] != nullptr;
}

void SoundOutput::Play(const SoundRequest& request) {
    const int channel = Channel(request.Player);
    if (!ready_ || channel < 0 || channel >= kPlayers) return;
    Mix_Volume(channel, MixerVolume(request.Volume));
    if (chunks_[channel] == nullptr) {
        Mix_HaltChannel(channel);
        return;
    }
    // Playing on a busy channel stops its sound and starts the new one in
    // the same step, so a restart leaves no gap.
    Mix_PlayChannel(channel, chunks_[channel], 0);
}

void SoundOutput::PlayAll(std::vector<SoundRequest>& queue) {
    for (const SoundRequest& request : queue) Play(request);
    queue.clear();
}

void SoundOutput::SetMuted(bool muted) {
    muted_ = muted;
    // The mixer's master volume scales every channel on top of its own.
    if (ready_) Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME);
}

}  // namespace vorlane
