/*
 * Tests the random sources. A ClockRandom, built from a clock function, must not repeat a
 * four-draw sequence across reseeds, even when its clock stands still or when two sources read the
 * same time. A SeededRandom must give the same draws for the same seed whatever Randomize calls
 * come first. Draws from both must lie in [0, 1), and RandomBelow must spread them evenly, sending
 * even the largest float below 1 to n - 1.
 */
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "game/random.h"

namespace vorlane {
namespace {

// Each call advances the source by n draws, so sequences can be compared as whole vectors.
std::vector<float> Draws(RandomSource& r, int n) {
    std::vector<float> v;
    for (int i = 0; i < n; ++i) v.push_back(r.Rnd());
    return v;
}

TEST(ClockRandom, ReseedAtAStandingClockNeverRepeatsASequence) {
    ClockRandom r([] { return std::uint64_t{123456789}; });
    std::set<std::vector<float>> seen;
    for (int i = 0; i < 1000; ++i) {
        r.Randomize();
        // insert's second member is false when this four-draw vector was already seen, so any
        // repeat after a reseed fails here.
        EXPECT_TRUE(seen.insert(Draws(r, 4)).second) << "sequence repeated after reseed " << i;
    }
}

TEST(ClockRandom, TwoSourcesAtTheSameClockReadingStillDifferAfterDifferentHistories) {
    ClockRandom a([] { return std::uint64_t{42}; });
    ClockRandom b([] { return std::uint64_t{42}; });
    a.Rnd();  // a has drawn once more than b
    a.Randomize();
    b.Randomize();
    // Both sources read 42 when reseeding, so only the extra earlier draw can make their sequences
    // differ.
    EXPECT_NE(Draws(a, 4), Draws(b, 4));
}

TEST(RandomSources, DrawsStayInTheUnitIntervalAndCoverEveryCell) {
    // A fixed clock reading, so the draws, and the test, are the same every run.
    ClockRandom clock([] { return std::uint64_t{0x5EED5EED}; });
    SeededRandom seeded(99);
    for (RandomSource* r : std::initializer_list<RandomSource*>{&clock, &seeded}) {
        std::vector<int> hits(100);
        for (int i = 0; i < 100000; ++i) {
            const float v = r->Rnd();
            ASSERT_GE(v, 0.0f);
            ASSERT_LT(v, 1.0f);
            // Each pass draws twice, once for the range check and once through RandomBelow, so the
            // cells count 100000 RandomBelow results.
            ++hits[RandomBelow(*r, 100)];
        }
        for (int cell = 0; cell < 100; ++cell) {
            // 1000 expected per cell; 5 standard deviations is about 160.
            EXPECT_NEAR(hits[cell], 1000, 160) << "cell " << cell;
        }
    }
}

TEST(SeededRandom, TheSameSeedGivesTheSameDrawsWhateverTheReseeds) {
    SeededRandom a(5), b(5);
    a.Randomize();
    // Randomize must leave a on seed 5's sequence, so its draws equal b's untouched ones.
    EXPECT_EQ(Draws(a, 16), Draws(b, 16));
}

TEST(RandomBelow, TheLargestDrawStaysBelowN) {
    struct Largest final : RandomSource {
        // 1 - 2^-24 is the largest float below 1; with n = 1000 the result must be 999, not 1000.
        float Rnd() override { return 1.0f - 1.0f / 16777216.0f; }
        void Randomize() override {}
    } largest;
    for (int n : {2, 10, 100, 1000}) EXPECT_EQ(RandomBelow(largest, n), n - 1);
}

}  // namespace
}  // namespace vorlane
