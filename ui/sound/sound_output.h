// Plays the game's sound requests through SDL2_mixer: one mixer channel
// per effect player, so the four effects can sound at the same time.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "ui/window_model.h"

struct Mix_Chunk;

namespace vorlane {

class SoundOutput {
public:
    // Opens the audio device; the players' files are read from fxFolder.
    // Without a usable audio device the output stays silent.
    explicit SoundOutput(std::filesystem::path fxFolder);
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    // Loads each player's file (WAV or MP3) into memory; nothing is heard.
    // A missing or undecodable file leaves that player silent. Calling it
    // again replaces the players' files.
    void SetUp(const std::array<SoundPlayer, 4>& players);

    // Stops the request's player, sets its volume (0 .. 100, clamped) and
    // starts its file from the beginning, once. Returns at once.
    void Play(const SoundRequest& request);

    // Plays every queued request in order and empties the queue.
    void PlayAll(std::vector<SoundRequest>& queue);

    // Silences every player at once, also one that is sounding, and gives
    // them back their own volumes when switched off again. Plays go on
    // meanwhile, unheard. Off at start.
    void SetMuted(bool muted);
    bool Muted() const { return muted_; }

    // The audio device is open (for diagnostics).
    bool Ready() const { return ready_; }
    // Why the audio device could not be opened; empty when Ready().
    const std::string& Error() const { return error_; }
    // The player's file was loaded (for diagnostics).
    bool Loaded(SoundEffect player) const;

private:
    void FreeChunks();

    std::filesystem::path fxFolder_;
    bool sdlAudio_ = false;
    bool ready_ = false;
    std::string error_;
    std::array<Mix_Chunk*, 4> chunks_{};
    bool muted_ = false;
};

}  // namespace vorlane
