/*
 * Implements the game's random sources on an xoshiro128** generator seeded through SplitMix64.
 * Seed spreads one 64-bit seed over four 32-bit state words, Next advances them, and NextUnit
 * turns the top 24 bits into a float in [0, 1). ClockRandom seeds from its clock on construction
 * and reseeds through Mix, which folds the new value into the running state. RandomBelow scales
 * one Rnd() draw to a whole number.
 */
#include "game/random.h"

#include <chrono>

namespace vorlane {
namespace {

// k must lie in 1 .. 31, since a shift by 32 is undefined for a 32-bit value; this file uses 7 and
// 11.
std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

std::uint64_t SteadyNanoseconds() {
    return static_cast<std::uint64_t>(
        std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

std::uint64_t SplitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

Xoshiro128::Xoshiro128(std::uint64_t seed) { Seed(seed); }

void Xoshiro128::Seed(std::uint64_t seed) {
    std::uint64_t x = seed;
    const std::uint64_t a = SplitMix64(x);
    const std::uint64_t b = SplitMix64(x);
    s_[0] = static_cast<std::uint32_t>(a);
    s_[1] = static_cast<std::uint32_t>(a >> 32);
    s_[2] = static_cast<std::uint32_t>(b);
    s_[3] = static_cast<std::uint32_t>(b >> 32);
    // An all-zero state would make Next return zero forever, so one bit is forced on.
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

std::uint32_t Xoshiro128::Next() {
    const std::uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

float Xoshiro128::NextUnit() {
    // 24 bits fit a float's mantissa exactly, so the largest result is (2^24 - 1) / 2^24 and never
    // rounds to 1.
    return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f);
}

void Xoshiro128::Mix(std::uint64_t value) {
    // The state words join the value before reseeding, so the same value mixed into two different
    // states gives two different seeds.
    std::uint64_t x = value ^ (static_cast<std::uint64_t>(s_[0]) << 32 | s_[1]);
    x ^= SplitMix64(x) + (static_cast<std::uint64_t>(s_[2]) << 32 | s_[3]);
    Seed(x);
}

ClockRandom::ClockRandom() : ClockRandom(SteadyNanoseconds) {}

// gen_ is declared after clock_, so clock_ already holds the clock when its reading seeds gen_.
ClockRandom::ClockRandom(Clock clock) : clock_(std::move(clock)), gen_(clock_()) {}

float ClockRandom::Rnd() { return gen_.NextUnit(); }

void ClockRandom::Randomize() {
    // The counter and the old state go in with the reading: a clock that has
    // not moved since the last reseed cannot bring an old sequence back.
    gen_.Mix(clock_() ^ (++reseeds_ * 0xD6E8FEB86659FD93ULL));
}

int RandomBelow(RandomSource& random, int n) {
    // The clamp caps the result at n - 1; e.g. n = 2 and Rnd 0.75 give 1.5, which truncates to 1.
    const int i = static_cast<int>(static_cast<double>(random.Rnd()) * n);
    return i < n ? i : n - 1;
}

}  // namespace vorlane
