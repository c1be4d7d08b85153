#include "sound/sound_device.h"

#include <algorithm>
#include <utility>

#include "sound/alsa_messages.h"
#include "sound/mixer_library.h"
#include "sound/sound_file.h"

namespace vorlane {

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kRestAfterSeconds = 2;  // of silence, before the mixer rests
// SDL's audio and its events: a lost device is told as an event.
constexpr Uint32 kSdlParts = SDL_INIT_AUDIO | SDL_INIT_EVENTS;

// The mixer's level (0 .. MIX_MAX_VOLUME) nearest to a player volume (0 .. 100).
int MixerVolume(int volume) {
    volume = std::clamp(volume, 0, 100);
    return (volume * MIX_MAX_VOLUME + 50) / 100;
}

}  // namespace

SoundDevice::SoundDevice(std::filesystem::path fxFolder) : fxFolder_(std::move(fxFolder)) {}

SoundDevice::~SoundDevice() { Close(); }

// On the thread that finds the device gone (SDL's audio thread). Nothing
// reads SDL's event queue: every event is dropped here, once seen.
int SoundDevice::OnEvent(void* self, SDL_Event* event) {
    auto& device = *static_cast<SoundDevice*>(self);
    if (event->type == SDL_AUDIODEVICEREMOVED && event->adevice.iscapture == 0 && device.lost_)
        device.lost_();
    return 0;
}

bool SoundDevice::Open(bool muted, std::function<void()> lost) {
    Close();
    const MixerLibrary* mix = LoadMixerLibrary(error_);
    if (mix == nullptr) return false;
    mixer_ = mix;
    lost_ = std::move(lost);
    // The window owns Ctrl+C and termination; SDL must not turn them into
    // quit events nobody reads.
    mix->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SilenceAlsaMessages();
    if (mix->Init(kSdlParts) != 0) {
        error_ = mix->GetError();
        return false;
    }
    sdlAudio_ = true;
    mix->SetEventFilter(&SoundDevice::OnEvent, this);
    mix->MixInit(MIX_INIT_MP3);  // without an MP3 decoder the tunes stay silent
    // Hooked first: the device mixes from the moment it opens.
    rest_.Hook(*mix);
    if (mix->OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) != 0) {
        error_ = mix->GetError();
        // Without a device nothing of SDL's audio is needed, and some of it
        // would go on waking (its ALSA driver looks for new devices ten
        // times a second).
        Close();
        return false;
    }
    error_.clear();
    int frequency = kFrequency, channels = kOutputChannels;
    Uint16 format = MIX_DEFAULT_FORMAT;
    mix->QuerySpec(&frequency, &format, &channels);
    {
        const MixerRest::Awake awake(rest_);
        mix->AllocateChannels(static_cast<int>(kSoundEffectCount));  // channel n plays effect n
        mix->MasterVolume(muted ? 0 : MIX_MAX_VOLUME);
        rest_.Configure(static_cast<long long>(kRestAfterSeconds) * frequency,
                        channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8));
    }
    open_ = true;
    return true;
}

bool SoundDevice::Stopped() const {
    if (!open_) return false;
    // The mixer does not say which device number SDL gave it; it is the one
    // output device open, among SDL's at most 16 (numbered from 1).
    for (SDL_AudioDeviceID id = 1; id <= 16; ++id) {
        if (mixer_->GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) return false;
    }
    return true;
}

void SoundDevice::Close() {
    if (!sdlAudio_) return;
    if (open_) {
        const MixerRest::Awake awake(rest_);
        mixer_->HaltChannel(-1);
        FreeChunks();
        mixer_->CloseAudio();
        open_ = false;
    }
    mixer_->SetEventFilter(nullptr, nullptr);
    mixer_->MixQuit();
    mixer_->QuitSubSystem(kSdlParts);
    sdlAudio_ = false;
    lost_ = nullptr;
}

void SoundDevice::FreeChunks() {
    for (std::size_t i = 0; i < chunks_.size(); ++i) {
        if (chunks_[i] == nullptr) continue;
        mixer_->HaltChannel(static_cast<int>(i));
        mixer_->FreeChunk(chunks_[i]);
        chunks_[i] = nullptr;
    }
}

// Whether the file may be decoded whole: not too big on disk, a sound the
// decoder knows, and not too long once decoded (told before decoding it).
bool SoundDevice::Decodable(const std::filesystem::path& file) const {
    if (!IsOpenableSoundFile(file)) return false;
    Mix_Music* music = mixer_->LoadMUS_RW(mixer_->RWFromFile(file.c_str(), "rb"), 1);
    if (music == nullptr) return false;
    const double seconds = mixer_->MusicDuration(music);
    mixer_->FreeMusic(music);
    return IsPlayableLength(seconds);
}

void SoundDevice::Load(const std::array<std::string, kSoundEffectCount>& files) {
    if (!open_) return;
    {
        const MixerRest::Awake awake(rest_);
        FreeChunks();
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (files[i].empty()) continue;
        const std::filesystem::path file = fxFolder_ / files[i];
        if (!Decodable(file)) continue;
        // Decoded whole into the device's format (MP3 included), so a play
        // starts at once and every effect can overlap the others.
        chunks_[i] = mixer_->LoadWAV(file.c_str());
    }
}

bool SoundDevice::Loaded(std::size_t effect) const {
    return effect < chunks_.size() && chunks_[effect] != nullptr;
}

void SoundDevice::Play(const SoundRequest& request) {
    const auto effect = static_cast<std::size_t>(request.effect);
    if (!open_ || effect >= chunks_.size()) return;
    Mix_Chunk* chunk = chunks_[effect];
    const int channel = static_cast<int>(effect);
    const int volume = MixerVolume(request.volume);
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

void SoundDevice::SetMuted(bool muted) {
    if (!open_) return;
    // The mixer's master volume scales every channel on top of its own.
    rest_.Call([mix = mixer_, muted] { mix->MasterVolume(muted ? 0 : MIX_MAX_VOLUME); });
}

}  // namespace vorlane
