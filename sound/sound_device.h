// The audio device and the effects' sounds in it, through SDL2_mixer: one
// mixer channel per effect, so the effects can sound at the same time.
// Everything but Resting and FramesMixed runs on one thread, the sound's
// own (sound_output.h): opening a device, decoding files and closing may
// each wait on a sound server for as long as it takes to answer.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>

#include "sound/mixer_rest.h"
#include "game/sound_effects.h"

struct Mix_Chunk;
union SDL_Event;

namespace vorlane {

struct MixerLibrary;

class SoundDevice {
public:
    // Frames of one mixer buffer (about 23 ms): a sound asked for starts
    // within one buffer.
    static constexpr int kBufferFrames = 1024;

    explicit SoundDevice(std::filesystem::path fxFolder);
    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    // Opens SDL's audio and the default device, muted or not. False, with
    // the reason in Error(), when there is none; nothing of SDL's audio is
    // left running then. `lost` is called (on another thread) when the
    // open device is lost: the sound server went away or the device was
    // removed; the device should then be closed and opened again.
    bool Open(bool muted, std::function<void()> lost);
    bool IsOpen() const { return open_; }
    // SDL has stopped the open device: it found the device gone. (The
    // loss is also told through `lost`; this finds one that was not.)
    bool Stopped() const;
    const std::string& Error() const { return error_; }

    // Decodes each effect's file (WAV or MP3, n for effect n) into the
    // device's format, replacing what was loaded. A missing, unreadable,
    // undecodable or over-long file (sound_file.h) leaves its effect silent.
    void Load(const std::array<std::string, kSoundEffectCount>& files);
    bool Loaded(std::size_t effect) const;

    // Stops the effect's channel, sets its volume (0 .. 100, clamped) and
    // starts its sound from the beginning.
    void Play(const SoundRequest& request);
    void SetMuted(bool muted);

    // Stops everything and closes the device and SDL's audio.
    void Close();

    // Any thread: see MixerRest.
    bool Resting() const { return rest_.Resting(); }
    long long FramesMixed() const { return rest_.FramesMixed(); }

private:
    static int OnEvent(void* self, SDL_Event* event);
    void FreeChunks();  // with the mixer awake
    bool Decodable(const std::filesystem::path& file) const;

    std::filesystem::path fxFolder_;
    const MixerLibrary* mixer_ = nullptr;
    bool sdlAudio_ = false;  // SDL's audio is initialised
    bool open_ = false;      // and the device open
    std::string error_;
    std::function<void()> lost_;
    std::array<Mix_Chunk*, kSoundEffectCount> chunks_{};
    MixerRest rest_;
};

}  // namespace vorlane
