#include "ui/sound/sound_output.h"

#include <algorithm>
#include <utility>

#include "ui/sound/alsa_messages.h"
#include "ui/sound/mixer_library.h"
#include "ui/sound/sound_file.h"

namespace vorlane {

namespace {

constexpr int kPlayers = 4;  // channel n plays player n
constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kRestAfterSeconds = 2;  // of silence, before the mixer rests

int Channel(SoundEffect player) { return static_cast<int>(player); }

// The mixer's level (0 .. MIX_MAX_VOLUME) nearest to a player volume (0 .. 100).
int MixerVolume(int volume) {
    volume = std::clamp(volume, 0, 100);
    return (volume * MIX_MAX_VOLUME + 50) / 100;
}

}  // namespace

SoundOutput::SoundOutput(std::filesystem::path fxFolder) : fxFolder_(std::move(fxFolder)) {}

// The window never waits for the sound: the device opens and the files load
// on threads of their own.
void SoundOutput::StartOpening() {
    std::call_once(opening_, [this] {
        opened_ = std::async(std::launch::async, [this] { Open(); }).share();
    });
}

void SoundOutput::WaitForOpening() {
    StartOpening();
    opened_.wait();
}

void SoundOutput::Open() {
    const MixerLibrary* mix = LoadMixerLibrary(error_);
    if (mix == nullptr) return;
    // The window owns Ctrl+C and termination; SDL must not turn them into
    // quit events nobody reads.
    mix->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SilenceAlsaMessages();
    if (mix->Init(SDL_INIT_AUDIO) != 0) {
        error_ = mix->GetError();
        return;
    }
    sdlAudio_ = true;
    mix->MixInit(MIX_INIT_MP3);  // without an MP3 decoder the tunes stay silent
    if (mix->OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) != 0) {
        error_ = mix->GetError();
        // Without a device nothing of SDL's audio is needed, and some of it
        // would go on waking (its ALSA driver looks for new devices ten
        // times a second).
        mix->MixQuit();
        mix->QuitSubSystem(SDL_INIT_AUDIO);
        sdlAudio_ = false;
        return;
    }
    int frequency = kFrequency, channels = kOutputChannels;
    Uint16 format = MIX_DEFAULT_FORMAT;
    mix->QuerySpec(&frequency, &format, &channels);
    {
        const MixerRest::Awake awake(rest_);
        mix->AllocateChannels(kPlayers);
        // Muted or not as the switch stands, whatever an earlier output left.
        mix->MasterVolume(muted_ ? 0 : MIX_MAX_VOLUME);
        rest_.Install(*mix, static_cast<long long>(kRestAfterSeconds) * frequency,
                      channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8));
    }
    mixer_ = mix;
    ready_ = true;
}

SoundOutput::~SoundOutput() {
    if (!opened_.valid()) return;  // never set up: nothing was opened
    WaitForLoading();
    const MixerRest::Awake awake(rest_);
    if (ready_) mixer_->HaltChannel(-1);
    FreeChunks();
    if (ready_) mixer_->CloseAudio();
    if (sdlAudio_) {
        mixer_->MixQuit();
        mixer_->QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SoundOutput::WaitForLoading() {
    WaitForOpening();
    if (loaded_.valid()) loaded_.wait();
}

// Call with the mixer awake.
void SoundOutput::FreeChunks() {
    for (int i = 0; i < kPlayers; ++i) {
        if (chunks_[i] == nullptr) continue;
        mixer_->HaltChannel(i);
        mixer_->FreeChunk(chunks_[i]);
        chunks_[i] = nullptr;
    }
}

void SoundOutput::SetUp(const std::array<SoundPlayer, 4>& players) {
    if (loaded_.valid()) {
        WaitForLoading();
        const MixerRest::Awake awake(rest_);
        FreeChunks();
    }
    StartOpening();
    std::array<std::string, 4> files;
    for (int i = 0; i < kPlayers; ++i) files[i] = players[i].File;
    loaded_ = std::async(std::launch::async, [this, files] { Load(files); }).share();
}

void SoundOutput::Load(const std::array<std::string, 4>& files) {
    opened_.wait();
    if (!ready_) return;
    for (int i = 0; i < kPlayers; ++i) {
        if (files[i].empty() || !IsRegularSoundFile(fxFolder_ / files[i])) continue;
        // Decoded whole into the device's format (MP3 included), so a play
        // starts at once and every player can overlap the others.
        chunks_[i] = mixer_->LoadWAV((fxFolder_ / files[i]).string().c_str());
    }
}

bool SoundOutput::Ready() {
    WaitForOpening();
    return ready_;
}

const std::string& SoundOutput::Error() {
    WaitForOpening();
    return error_;
}

bool SoundOutput::Loaded(SoundEffect player) {
    WaitForLoading();
    const int channel = Channel(player);
    return channel >= 0 && channel < kPlayers && chunks_[channel] != nullptr;
}

void SoundOutput::Play(const SoundRequest& request) {
    const int channel = Channel(request.Player);
    WaitForLoading();
    if (!ready_ || channel < 0 || channel >= kPlayers) return;
    Mix_Chunk* chunk = chunks_[channel];
    const int volume = MixerVolume(request.Volume);
    rest_.Call([mix = mixer_, channel, chunk, volume] {
        mix->Volume(channel, volume);
        if (chunk == nullptr) {
            mix->HaltChannel(channel);
            return;
        }
        // Playing on a busy channel stops its sound and starts the new one
        // in the same step, so a restart leaves no gap.
        mix->PlayChannel(channel, chunk, 0);
    });
}

void SoundOutput::PlayAll(std::vector<SoundRequest>& queue) {
    for (const SoundRequest& request : queue) Play(request);
    queue.clear();
}

void SoundOutput::SetMuted(bool muted) {
    muted_ = muted;
    // The mixer's master volume scales every channel on top of its own. A
    // device still opening takes the switch as it stands when it opens.
    if (!opened_.valid()) return;
    opened_.wait();
    if (!ready_) return;
    rest_.Call([mix = mixer_, muted] { mix->MasterVolume(muted ? 0 : MIX_MAX_VOLUME); });
}

}  // namespace vorlane
