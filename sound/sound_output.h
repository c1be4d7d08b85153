// Plays the game's sound requests on a thread of its own: the window hands
// it requests and never waits on it. That thread opens the audio device,
// decodes the files, plays, and opens the device again when it is lost.
#pragma once

#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "sound/sound_device.h"
#include "game/sound_effects.h"

namespace vorlane {

class SoundOutput {
public:
    // Frames of one mixer buffer (about 23 ms): a sound asked for while the
    // device is ready starts within one buffer.
    static constexpr int kBufferFrames = SoundDevice::kBufferFrames;
    // A sound asked for before the device is ready (still opening or
    // decoding, or opening again after it was lost) is played when it is
    // ready if that is within this time of the request, else dropped: half
    // a second is about as late as a sound can come and still be heard as
    // the shot's. The window never waits for it.
    static constexpr std::chrono::milliseconds kReadyWait{500};
    // How long closing waits for the sound's thread to stop the device: a
    // sound server answers within milliseconds; one that does not answer
    // does not keep the program from ending.
    static constexpr std::chrono::milliseconds kCloseWait{2000};

    // What the output tells the player once, on the console, when it
    // cannot start at all (the program puts its name before it).
    using Report = std::function<void(const std::string& line)>;

    // The players' files are read from fxFolder. Nothing is loaded or
    // opened yet: a window nobody plays in needs no sound. Where the
    // sound's thread cannot be created (a process or memory limit) the
    // output stays silent, says so once through `report`, and tries the
    // thread again with a later request, on the schedule a lost device is
    // tried on (reopen_schedule.h).
    explicit SoundOutput(std::filesystem::path fxFolder, Report report = {});
    // Stops the sound's thread, waiting at most kCloseWait.
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    // Opens the audio device and loads each effect's file (WAV or MP3,
    // kSoundEffects) into memory, on the sound's thread: returns at once;
    // nothing is heard. A missing, undecodable or over-long file leaves that
    // effect silent; without a usable audio device the output stays silent
    // and tries the device again now and then (reopen_schedule.h). Calling
    // it again reads the files again.
    void SetUp();

    // Stops the request's player, sets its volume (0 .. 100, clamped) and
    // starts its file from the beginning, once. Returns at once.
    void Play(const SoundRequest& request);

    // Plays every queued request in order and empties the queue.
    void PlayAll(std::vector<SoundRequest>& queue);

    // Silences every player at once, also one that is sounding, and gives
    // them back their own volumes when switched off again. Plays go on
    // meanwhile, unheard. Off at start.
    void SetMuted(bool muted);
    bool Muted() const;

    // For diagnostics and tests; these wait for the sound's thread.
    // The audio device opened at the first try (starts the sound's thread).
    bool Ready();
    // Why the audio device could not be opened (or the sound's thread not
    // started); empty when it is open.
    std::string Error();
    // The player's file was loaded (waits for the loading).
    bool Loaded(SoundEffect player);
    // After a while of silence the mixer rests: the device gets no buffers
    // until the next play.
    bool Resting() const;
    // Frames the mixer has produced on the device now open: its position.
    long long FramesMixed() const;
    // Tries to open the audio device so far, failed or not.
    int DeviceTries() const;

private:
    struct Shared;
    class Thread;
    // Starts the sound's thread unless it runs, or waits for its next try.
    void Start();

    std::shared_ptr<Shared> shared_;
    Report report_;
    std::thread thread_;
    int startFailures_ = 0;  // tries to create the thread that failed
    std::chrono::steady_clock::time_point nextStart_;
};

}  // namespace vorlane
