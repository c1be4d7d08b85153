// Plays the game's sound requests through SDL2_mixer: one mixer channel
// per effect player, so the four effects can sound at the same time.
#pragma once

#include <array>
#include <atomic>
#include <filesystem>
#include <future>
#include <mutex>
#include <string>
#include <vector>

#include "ui/sound/mixer_rest.h"
#include "ui/window_model.h"

struct Mix_Chunk;

namespace vorlane {

struct MixerLibrary;

class SoundOutput {
public:
    // Frames of one mixer buffer (about 23 ms): a sound asked for starts
    // within one buffer.
    static constexpr int kBufferFrames = 1024;

    // The players' files are read from fxFolder. Nothing is loaded or
    // opened yet: a window nobody plays in needs no sound.
    explicit SoundOutput(std::filesystem::path fxFolder);
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    // Opens the audio device and loads each player's file (WAV or MP3) into
    // memory, on threads of their own: returns at once; nothing is heard.
    // A missing or undecodable file leaves that player silent; without a
    // usable audio device the output stays silent. Calling it again
    // replaces the players' files.
    void SetUp(const std::array<SoundPlayer, 4>& players);

    // Stops the request's player, sets its volume (0 .. 100, clamped) and
    // starts its file from the beginning, once. Returns at once (a play
    // while the files still load waits for them).
    void Play(const SoundRequest& request);

    // Plays every queued request in order and empties the queue.
    void PlayAll(std::vector<SoundRequest>& queue);

    // Silences every player at once, also one that is sounding, and gives
    // them back their own volumes when switched off again. Plays go on
    // meanwhile, unheard. Off at start.
    void SetMuted(bool muted);
    bool Muted() const { return muted_; }

    // The audio device is open (for diagnostics; opens it, and waits).
    bool Ready();
    // Why the audio device could not be opened; empty when Ready().
    const std::string& Error();
    // The player's file was loaded (for diagnostics; waits for the loading).
    bool Loaded(SoundEffect player);
    // After a while of silence the mixer rests: the device gets no buffers
    // until the next play (for diagnostics).
    bool Resting() const { return rest_.Resting(); }
    // Frames the mixer has produced: the device's position.
    long long FramesMixed() const { return rest_.FramesMixed(); }

private:
    void StartOpening();
    void WaitForOpening();
    void Open();
    void Load(const std::array<std::string, 4>& files);
    void WaitForLoading();
    void FreeChunks();

    std::filesystem::path fxFolder_;
    // Written by the opening and the loading, read after waiting for them.
    const MixerLibrary* mixer_ = nullptr;
    bool sdlAudio_ = false;
    bool ready_ = false;
    std::string error_;
    std::array<Mix_Chunk*, 4> chunks_{};
    MixerRest rest_;
    std::once_flag opening_;
    std::shared_future<void> opened_;
    std::shared_future<void> loaded_;
    std::atomic<bool> muted_{false};  // read by the opening
};

}  // namespace vorlane
