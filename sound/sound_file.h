// Which files the sound players may open, and how long a sound may be.
#pragma once

#include <cstdint>
#include <filesystem>

namespace vorlane {

// A sound effect of this game lasts seconds. A longer file is no effect of
// it: refused as unplayable (silence for that effect), so that no file can
// hold the sound back or fill the memory while it is decoded whole.
//  - Its size on disk: 8 MiB holds 30 s of 16-bit stereo WAV at 48 kHz
//    (5.5 MiB) with room to spare; today's files are 36 to 242 KiB. Checked
//    before the file is opened for decoding.
inline constexpr std::uintmax_t kMaxSoundFileBytes = 8u << 20;
//  - Its length once decoded: 30 s, told by the decoder from the file's
//    headers and frames before anything is decoded into memory (about
//    5 MiB at 44.1 kHz stereo). Today's longest sound lasts 3 s.
inline constexpr double kMaxSoundSeconds = 30.0;

// Whether `file` is a regular file (links followed), the only kind a player
// opens. A named pipe would block the opening until a writer came, a device
// might never end, a folder holds no sound: each leaves its player silent.
bool IsRegularSoundFile(const std::filesystem::path& file);

// A regular file no bigger than kMaxSoundFileBytes.
bool IsOpenableSoundFile(const std::filesystem::path& file);

// Whether a sound of `seconds` (negative: a length the decoder cannot
// tell) may be decoded whole.
constexpr bool IsPlayableLength(double seconds) { return seconds >= 0 && seconds <= kMaxSoundSeconds; }

}  // namespace vorlane
