// A private PulseAudio sound server for tests, with a null sink whose
// output is recorded: it can be killed and started again, as a desktop's
// server is after a crash or an update. Also a socket that takes
// connections and never answers, a server that hangs.
#pragma once

#include <sys/types.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio_check.h"

namespace vorlane::soundtest {

// A program started in the background, stopped (SIGKILL) and reaped when
// it goes, its output in a file.
class ChildProcess {
public:
    ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                 const std::filesystem::path& output);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    // Sends the signal and waits for the end.
    void Stop(int signal);

private:
    pid_t pid_ = -1;
};

class PrivateSoundServer {
public:
    PrivateSoundServer();
    ~PrivateSoundServer();

    // Starts the server (again) on the same socket and waits until it
    // answers; false, with its log on stderr, if it does not within a
    // generous deadline.
    bool Start();
    // Kills it outright, as a crash does; with SIGTERM, as a desktop's
    // session ends it, letting it close its clients first.
    void Kill(int signal = SIGKILL);

    // The address a client is given in PULSE_SERVER.
    std::string Address() const { return "unix:" + (folder_.Path() / "native").string(); }
    // Playback streams the server has open now; -1 if it does not answer.
    int Streams() const;

    // Records what the sink plays (16-bit stereo at kRate) into a file of
    // its own, from now on, for as long as the recorder lives.
    class Recorder {
    public:
        Recorder(const PrivateSoundServer& server, const std::filesystem::path& file);
        // Waits until the recorder has connected and records (the sink's
        // silence, at least); false if not within a generous deadline.
        bool WaitUntilRecording() const;
        // The samples recorded so far.
        Samples Read() const;

    private:
        std::filesystem::path file_;
        ChildProcess process_;
    };

private:
    TempFolder folder_;
    std::unique_ptr<ChildProcess> server_;
};

// A Unix socket that takes every connection and never answers, as a sound
// server that hangs; the socket's address in PULSE_SERVER form.
class SilentSoundServer {
public:
    SilentSoundServer();
    ~SilentSoundServer();
    std::string Address() const { return "unix:" + path_.string(); }

private:
    TempFolder folder_;
    std::filesystem::path path_;
    int socket_ = -1;
};

// Waits until `done` holds, polling every 20 ms; false if not within
// `seconds` (a guard against hanging, far beyond any normal wait).
bool WaitFor(const std::function<bool()>& done, double seconds);

}  // namespace vorlane::soundtest
