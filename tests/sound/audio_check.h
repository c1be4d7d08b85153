// Test support for the sound output: fixture WAV files, a recording of the
// mixed output through SDL's "disk" audio driver, and comparisons of that
// recording with a file played at a volume.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vorlane::soundtest {

// The format the output opens and the fixtures are written in, so a file's
// samples reach the output unconverted.
inline constexpr int kRate = 44100;
inline constexpr int kChannels = 2;
inline constexpr std::size_t kFrameBytes = kChannels * sizeof(std::int16_t);

// 16-bit samples; stereo ones interleaved left, right.
using Samples = std::vector<std::int16_t>;

// A stereo fixture whose level falls linearly from `peak` to nearly 0 over
// `frames`, with the sign alternating every frame: every position of the
// file has a level of its own, so a recording shows where in the file it is.
// A channel switched off stays at 0.
Samples Ramp(int frames, int peak, bool left = true, bool right = true);

// A WAV file of the samples; `padding` bytes of an unknown chunk after them.
std::string WavBytes(const Samples& stereo, std::size_t padding = 0);
void WriteWav(const std::filesystem::path& file, const Samples& stereo);
void WriteBytes(const std::filesystem::path& file, const std::string& bytes);

// One channel (0 left, 1 right) of interleaved stereo samples.
Samples Channel(const Samples& stereo, int channel);

// How many of `count` samples of `file`, scaled by volume/100, the
// recording repeats from sample `at` on. A sample matches within 0.4 % of
// the file's own level (the mixer has 128 volume steps, not 100) plus two
// steps for rounding, which still tells 35 from 34 or 36 on a loud file.
// Counting stops at the first mismatch.
std::size_t MatchLength(const Samples& recording, std::size_t at, const Samples& file,
                        int volume, std::size_t count);

// `count` samples of `file` at `volume` are heard from sample `at` on.
::testing::AssertionResult HeardAt(const Samples& recording, std::size_t at,
                                   const Samples& file, int volume, std::size_t count);
::testing::AssertionResult HeardAt(const Samples& recording, std::size_t at,
                                   const Samples& file, int volume);

// Nothing but silence in [from, to) (to is clipped to the recording).
::testing::AssertionResult SilentBetween(const Samples& recording, std::size_t from,
                                         std::size_t to);

// Where the recording's first sound is the start of `file` at `volume`,
// matched over its first `count` samples; `step` is the sample count of
// one frame. Allows for a file that opens with near silence.
std::optional<std::size_t> FindStart(const Samples& recording, const Samples& file, int volume,
                                     std::size_t count, std::size_t step = kChannels);

// A folder of its own for one test, removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Sends SDL's audio output into a file of its own, for as long as it lives:
// sets SDL_AUDIODRIVER=disk and SDL_DISKAUDIOFILE before the output opens.
// The driver writes one mixer buffer at a time, paced about as fast as a
// sound card would play it. Also gives the test a folder for its fixtures.
class DiskRecording {
public:
    DiskRecording();

    const std::filesystem::path& Folder() const { return folder_.Path(); }

    // Bytes the driver has written so far (some may still sit in its file
    // buffer, so this may lag behind).
    std::uintmax_t Recorded() const;

    // Waits until at least `bytes` are recorded. False only if the driver
    // stops writing (a guard against hanging, far beyond any normal wait).
    bool WaitUntilRecorded(std::uintmax_t bytes) const;

    // The recorded samples; read after the output has been closed.
    Samples Read() const;

private:
    TempFolder folder_;
    std::filesystem::path output_;
};

// Bytes the recording needs beyond the play of `samples` so that the play
// is surely in it: the driver's file buffer and the buffers in flight.
inline constexpr std::uintmax_t kSlackBytes = 16 * 4096;

inline std::uintmax_t BytesOf(std::size_t samples) { return samples * sizeof(std::int16_t); }

}  // namespace vorlane::soundtest
