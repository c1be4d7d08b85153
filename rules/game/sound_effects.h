// The game's sound effects, one row each: the one table that the rules'
// sound requests, the sound players, the text front end and the tests read.
// Adding a sound is a row here, its file in FX/ and the event that asks for
// it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace vorlane {

// Row n of kSoundEffects describes the effect of value n.
enum class SoundEffect : std::uint8_t { Sink, Explosion, Lose, Win };

struct SoundEffectInfo {
    SoundEffect effect;
    const char* file;  // name inside the FX folder (WAV or MP3, told by its content)
    int volume;        // 0 .. 100: the volume the game plays it at
    const char* name;  // in words, for a text front end and the tests
};

inline constexpr std::array kSoundEffects = {
    SoundEffectInfo{SoundEffect::Sink, "sink.wav", 35, "sinking"},
    SoundEffectInfo{SoundEffect::Explosion, "explosion1.wav", 35, "explosion"},
    SoundEffectInfo{SoundEffect::Lose, "lose.mp3", 45, "defeat tune"},
    SoundEffectInfo{SoundEffect::Win, "win.mp3", 45, "victory tune"},
};

inline constexpr std::size_t kSoundEffectCount = kSoundEffects.size();

namespace detail {
constexpr bool RowsInEffectOrder() {
    for (std::size_t n = 0; n < kSoundEffectCount; ++n) {
        if (static_cast<std::size_t>(kSoundEffects[n].effect) != n) return false;
    }
    return true;
}
}  // namespace detail
static_assert(detail::RowsInEffectOrder(), "row n of kSoundEffects must describe effect n");

// "Stop the effect's player, set its volume, start it from the beginning."
struct SoundRequest {
    SoundEffect effect;
    int volume;  // 0 .. 100
    bool operator==(const SoundRequest&) const = default;
};

// The effect's row; nullptr for a value that names no effect.
constexpr const SoundEffectInfo* FindSoundEffect(SoundEffect effect) {
    const auto n = static_cast<std::size_t>(effect);
    return n < kSoundEffectCount ? &kSoundEffects[n] : nullptr;
}

}  // namespace vorlane
