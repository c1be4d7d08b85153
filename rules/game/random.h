// The one random source of the game: Rnd() and a reseed from the clock.
#pragma once

#include <cstdint>
#include <functional>

namespace vorlane {

// Rnd() is uniform in [0, 1) with single precision; Randomize() reseeds
// from the system clock. The game reaches randomness only through this.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual float Rnd() = 0;
    virtual void Randomize() = 0;
};

// SplitMix64: advances `state` by a fixed odd step and returns it well
// mixed. It spreads a seed over a generator's state, and derives unrelated
// seeds from related ones.
std::uint64_t SplitMix64(std::uint64_t& state);

// A small, fast generator (xoshiro128**) whose 24 top bits make Rnd().
class Xoshiro128 {
public:
    explicit Xoshiro128(std::uint64_t seed = 0);
    void Seed(std::uint64_t seed);
    std::uint32_t Next();
    float NextUnit();  // [0, 1), 24 bits
    // Folds a value into the current state, so the old state still counts.
    void Mix(std::uint64_t value);

private:
    std::uint32_t s_[4];
};

// The program's source: reseeding mixes a high-resolution clock reading
// and a reseed counter into the running state, so two reseeds at the same
// clock reading still give different sequences.
class ClockRandom final : public RandomSource {
public:
    using Clock = std::function<std::uint64_t()>;
    ClockRandom();                      // steady high-resolution clock
    explicit ClockRandom(Clock clock);  // for tests: a clock that stands still
    float Rnd() override;
    void Randomize() override;

private:
    Clock clock_;
    std::uint64_t reseeds_ = 0;
    Xoshiro128 gen_;
};

// Deterministic source for tests, tools and benchmarks: the reseed does
// nothing, so a seed fixes every draw of a whole run.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : gen_(seed) {}
    float Rnd() override { return gen_.NextUnit(); }
    void Randomize() override {}

private:
    Xoshiro128 gen_;
};

// Int(Rnd * n): a whole number 0 .. n-1, each equally likely. The product
// is taken in double precision, so it never rounds up to n.
int RandomBelow(RandomSource& random, int n);

}  // namespace vorlane
