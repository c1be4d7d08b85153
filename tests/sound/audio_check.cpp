/*
 * Helpers for the sound tests. They build stereo 16-bit ramps and WAV bytes to play, record what
 * SDL's disk audio driver writes to a file, and compare that recording with a file's samples
 * scaled by a volume, within a tolerance. DiskRecording sets the driver's environment variables in
 * its constructor, so it has to be constructed before SDL audio starts. WaitUntilRecorded polls
 * the file's size, and Read decodes it for HeardAt, SilentBetween and FindStart. TempFolder gives
 * each instance its own folder, which is removed on destruction.
 */
#include "audio_check.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

namespace vorlane::soundtest {

namespace fs = std::filesystem;

// The level falls linearly from peak and alternates in sign, so 4 frames at peak 1000 give 1000,
// -750, 500, -250. The product is taken in long long so that peak * frames cannot overflow int,
// and a muted channel gets zeros.
Samples Ramp(int frames, int peak, bool left, bool right) {
    Samples out;
    out.reserve(static_cast<std::size_t>(frames) * kChannels);
    for (int i = 0; i < frames; ++i) {
        const auto level = static_cast<std::int16_t>(static_cast<long long>(peak) * (frames - i) / frames);
        const auto value = static_cast<std::int16_t>(i % 2 == 0 ? level : -level);
        out.push_back(left ? value : std::int16_t{0});
        out.push_back(right ? value : std::int16_t{0});
    }
    return out;
}

namespace {

// Writes the lowest byte first, taking only the given number of bytes of value.
void PutLE(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

// The RIFF size is 36 header bytes plus the data, plus 8 + padding when a trailing "junk" chunk is
// added. So 100 stereo frames (400 data bytes) give 436, and 454 with 10 bytes of padding.
std::string WavBytes(const Samples& stereo, std::size_t padding) {
    const auto dataBytes = static_cast<std::uint32_t>(stereo.size() * sizeof(std::int16_t));
    const auto padBytes = static_cast<std::uint32_t>(padding);
    std::string out = "RIFF";
    PutLE(out, 36 + dataBytes + (padBytes > 0 ? 8 + padBytes : 0), 4);
    out += "WAVEfmt ";
    PutLE(out, 16, 4);                      // size of the format block
    PutLE(out, 1, 2);                       // PCM
    PutLE(out, kChannels, 2);
    PutLE(out, kRate, 4);
    PutLE(out, kRate * kFrameBytes, 4);     // bytes per second
    PutLE(out, kFrameBytes, 2);             // bytes per frame
    PutLE(out, 16, 2);                      // bits per sample
    out += "data";
    PutLE(out, dataBytes, 4);
    // The cast to uint16 keeps the two's-complement bits, so negative samples are written as their
    // little-endian pattern.
    for (std::int16_t s : stereo) PutLE(out, static_cast<std::uint16_t>(s), 2);
    if (padBytes > 0) {
        out += "junk";
        PutLE(out, padBytes, 4);
        out.append(padBytes, '\0');
    }
    return out;
}

void WriteWav(const fs::path& file, const Samples& stereo) { WriteBytes(file, WavBytes(stereo)); }

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Takes every kChannels-th sample starting at the channel's offset; with Ramp's order, 0 is the
// left channel.
Samples Channel(const Samples& stereo, int channel) {
    Samples out;
    for (std::size_t i = static_cast<std::size_t>(channel); i < stereo.size(); i += kChannels)
        out.push_back(stereo[i]);
    return out;
}

namespace {

double Expected(std::int16_t sample, int volume) { return sample * (volume / 100.0); }

bool Close(double got, std::int16_t sample, int volume) {
    // The tolerance is 2 plus 1/256 of the sample's size: sample 25600 at volume 50 expects 12800,
    // and anything within 102 of it passes.
    return std::abs(got - Expected(sample, volume)) <= 2.0 + std::abs(sample) / 256.0;
}

}  // namespace

// Counts how many file samples in a row match from recording position at. It stops at the end of
// the recording or at the first mismatch, with count capped at the file's length.
std::size_t MatchLength(const Samples& recording, std::size_t at, const Samples& file,
                        int volume, std::size_t count) {
    count = std::min(count, file.size());
    for (std::size_t k = 0; k < count; ++k) {
        if (at + k >= recording.size()) return k;
        if (!Close(recording[at + k], file[k], volume)) return k;
    }
    return count;
}

::testing::AssertionResult HeardAt(const Samples& recording, std::size_t at, const Samples& file,
                                   int volume, std::size_t count) {
    count = std::min(count, file.size());
    const std::size_t matched = MatchLength(recording, at, file, volume, count);
    if (matched == count) return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure();
    failure << "the file at volume " << volume << " is heard from recording sample " << at
            << " only for " << matched << " of " << count << " samples; ";
    // Reports whether the recording ran out or which sample differed, with the expected and
    // recorded values.
    if (at + matched >= recording.size())
        failure << "the recording ends first (" << recording.size() << " samples)";
    else
        failure << "file sample " << matched << " should be about "
                << Expected(file[matched], volume) << " but is " << recording[at + matched];
    return failure;
}

::testing::AssertionResult HeardAt(const Samples& recording, std::size_t at, const Samples& file,
                                   int volume) {
    return HeardAt(recording, at, file, volume, file.size());
}

::testing::AssertionResult SilentBetween(const Samples& recording, std::size_t from,
                                         std::size_t to) {
    // The end is clamped to the recording, and every sample in range must be exactly 0.
    to = std::min(to, recording.size());
    for (std::size_t i = from; i < to; ++i) {
        if (recording[i] != 0)
            return ::testing::AssertionFailure()
                   << "sound at recording sample " << i << " (" << recording[i]
                   << ") where silence was expected in [" << from << ", " << to << ")";
    }
    return ::testing::AssertionSuccess();
}

// Leading file samples whose scaled value is below 3 may have been recorded as zero, so the file
// can start up to audible samples before the first nonzero sample i0. The search runs from that
// point, rounded down to a multiple of step, up to i0. With i0 = 1001, audible = 3 and step = 2,
// it tries 998 and 1000. It returns nothing for a silent recording or an all-quiet file prefix.
std::optional<std::size_t> FindStart(const Samples& recording, const Samples& file, int volume,
                                     std::size_t count, std::size_t step) {
    count = std::min(count, file.size());
    const auto firstSound = std::find_if(recording.begin(), recording.end(),
                                         [](std::int16_t s) { return s != 0; });
    if (firstSound == recording.end()) return std::nullopt;
    const auto i0 = static_cast<std::size_t>(firstSound - recording.begin());
    // The first file sample the mixer cannot have rounded away.
    std::size_t audible = 0;
    while (audible < count && std::abs(Expected(file[audible], volume)) < 3.0) ++audible;
    if (audible == count) return std::nullopt;
    std::size_t from = i0 >= audible ? i0 - audible : 0;
    from -= from % step;
    for (std::size_t at = from; at <= i0; at += step) {
        if (MatchLength(recording, at, file, volume, count) == count) return at;
    }
    return std::nullopt;
}

TempFolder::TempFolder() {
    // The process id and a shared counter give each instance its own name. remove_all first clears
    // anything left under the same name by an earlier run.
    static std::atomic<int> counter{0};
    path_ = fs::path(::testing::TempDir()) /
            ("vorlane-sound-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(path_);
    fs::create_directories(path_);
}

TempFolder::~TempFolder() {
    // Uses the error_code overload so that a failed removal cannot throw from the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

DiskRecording::DiskRecording() {
    output_ = folder_.Path() / "output.raw";
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
    ::unsetenv("SDL_DISKAUDIODELAY");  // the driver's own pace: one buffer per buffer's duration
}

// Reads as 0 until the driver has created the file.
std::uintmax_t DiskRecording::Recorded() const {
    std::error_code missing;
    const std::uintmax_t size = fs::file_size(output_, missing);
    return missing ? 0 : size;
}

// Polls every 2 ms. It gives up only after the size has stood still for 20 s, so a slow but
// growing recording is waited for without an overall deadline.
bool DiskRecording::WaitUntilRecorded(std::uintmax_t bytes) const {
    using Clock = std::chrono::steady_clock;
    constexpr auto kStalled = std::chrono::seconds(20);
    std::uintmax_t last = Recorded();
    auto lastGrowth = Clock::now();
    while (last < bytes) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        const std::uintmax_t now = Recorded();
        if (now > last) {
            last = now;
            lastGrowth = Clock::now();
        } else if (Clock::now() - lastGrowth > kStalled) {
            return false;
        }
    }
    return true;
}

Samples DiskRecording::Read() const {
    std::ifstream f(output_, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    // Samples are decoded in little-endian byte pairs, and an odd trailing byte is dropped by the
    // division.
    Samples out(bytes.size() / sizeof(std::int16_t));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto lo = static_cast<unsigned char>(bytes[2 * i]);
        const auto hi = static_cast<unsigned char>(bytes[2 * i + 1]);
        out[i] = static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
    }
    return out;
}

}  // namespace vorlane::soundtest
