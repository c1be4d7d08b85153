// Lets SDL_mixer's audio thread rest while nothing plays. SDL keeps asking
// an open device's mixer for a buffer every few milliseconds, silence or
// not; after a while of silence the mixer's last callback waits instead of
// returning, so the device gets no more buffers and the process no more
// audio wake-ups. The next sound wakes it, and starts in the first buffer
// mixed after the rest.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

#include <cstdint>

namespace vorlane {

struct MixerLibrary;

class MixerRest {
public:
    // Hooks the mixer before its device opens, so every buffer it mixes
    // is counted from the device's first on (the device starts mixing
    // while it is still being opened). It does not rest until configured.
    void Hook(const MixerLibrary& mixer);
    // With the device open: the mixer rests after `restAfter` frames of
    // silence in a row; `frameBytes` is the size of one frame of the
    // device's format.
    void Configure(long long restAfter, int frameBytes);

    // Runs a call into the mixer (SDL_mixer's functions that lock the audio
    // device). While the mixer works: here and now. While it rests (its
    // thread then holds the device's lock): on the mixer's thread, which it
    // wakes, before that thread mixes its next buffer.
    void Call(std::function<void()> call);

    // While one lives, the mixer does not rest and a resting one wakes; the
    // caller may then call into the mixer itself (closing it, for one).
    class Awake {
    public:
        explicit Awake(MixerRest& rest);
        ~Awake();
        Awake(const Awake&) = delete;
        Awake& operator=(const Awake&) = delete;

    private:
        MixerRest& rest_;
    };

    bool Resting() const;
    // Frames the mixer has produced since it was hooked: the device's
    // position.
    long long FramesMixed() const { return bytes_.load() / frameBytes_.load(); }

private:
    static void OnMixed(void* self, std::uint8_t* stream, int len);

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    int awake_ = 0;
    bool resting_ = false;
    std::vector<std::function<void()>> calls_;  // for the mixer's thread to run as it wakes

    const MixerLibrary* mixer_ = nullptr;
    // Bytes of silence in a row after which the mixer rests; never until
    // configured.
    std::atomic<long long> restAfterBytes_{0};
    std::atomic<int> frameBytes_{4};
    std::atomic<long long> bytes_{0};
    long long silentFor_ = 0;  // bytes; touched by the mixer's thread only
};

}  // namespace vorlane
