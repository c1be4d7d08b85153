// The odds on a board: for each cell not yet fired at, the chance that one
// of the ships still afloat covers it, given everything the shooting side
// has seen of that board (its shots, which of them hit, and the ships sunk
// so far, whose cells the window reveals). It reads only what the shooter
// knows, never where the ships really lie, and nothing of the game's state:
// a pure function of a small value, so a front end may run it on any
// thread.
//
// Every placement of the afloat ships that agrees with what was seen counts
// the same: each ship in a straight line along a row or a column, inside
// the board; no two overlapping (they may touch); none over a miss or over
// a sunk ship's cell; every hit on a ship still afloat covered by one of
// them. A cell's chance is the share of those placements that cover it.
//
// How it is computed. The placements are split by their covering part:
// the afloat ships that cover live hits, and where they lie (found by
// covering the first uncovered hit, in index order, with each afloat ship
// that can lie over it, until all are covered, so that each part is found
// once). The other, free, ships lie anywhere that touches no hit. Then
// either
// - Exact: every placement is counted, when the free ships' places,
//   multiplied together and added up over the covering parts, come to at
//   most OddsBudget::CountingSteps (the most the count can have to look
//   at); or
// - Estimate: independent samples, each exactly uniform over the consistent
//   placements: a covering part drawn with weight equal to that product
//   for it, then each free ship on one of its places at random, kept only
//   if nothing overlaps (every kept placement then had the same chance of
//   being drawn). A cell's figure is the share of the N samples that cover
//   it: a binomial proportion, whose standard error sqrt(p(1 - p) / N) is
//   at most 0.5 / sqrt(N). With the default N = 10,000 that is at most
//   0.5 percentage points on any cell, and all 100 cells lie within 2.3
//   points of their true chance at once with probability above 99%
//   (Hoeffding's bound, with a union over the cells:
//   sqrt(ln(200 / 0.01) / 2N)).
// The samples come from the odds' own generator, seeded from the scene, so
// the same scene always gives the same figures and the game's own random
// draws are never touched.
//
// What it costs (bench/odds_bench.cpp, every shot of whole autoplayed
// games): 0.4 to 0.9 ms a shot on average and at most about 4 ms on the
// 2-core development machine; boards made up to be hard cost more (five
// lone hits, one on each ship, on an otherwise untouched board: about
// 9 ms). Being a pure function of a small value, it may as well run off
// the window's thread.
#pragma once

#include <array>
#include <cstdint>

#include "game/fleet.h"

namespace vorlane {

inline constexpr int kOddsBoardSide = 10;
inline constexpr int kOddsCells = kOddsBoardSide * kOddsBoardSide;

// What the shooter has seen of one cell.
enum class SeenCell : std::uint8_t {
    NotFiredAt,
    Miss,
    Hit,   // a hit on a ship still afloat
    Sunk,  // a cell of a sunk ship
};

// What the shooter knows of a board. Cells are indexed 0 at the top left,
// along a screen line, then downward; ships in fleet order.
struct OddsScene {
    std::array<SeenCell, kOddsCells> Cells{};
    std::array<bool, kShipCount> Afloat{};
    bool operator==(const OddsScene&) const = default;
};

enum class OddsBasis : std::uint8_t {
    Exact,        // every consistent placement counted
    Estimate,     // independent uniform samples; see StandardError
    NoPlacement,  // no placement fits what was seen: every chance is 0
    Unknown,      // no consistent placement was drawn within the budget:
                  // every chance is 0 (the game's own boards never get here)
};

struct Odds {
    // 0..1 for each cell; 0 for every cell fired at.
    std::array<double, kOddsCells> Chance{};
    // The cells not fired at whose chance is the highest (several on a
    // tie); none when every chance is 0.
    std::array<bool, kOddsCells> MostLikely{};
    OddsBasis Basis = OddsBasis::Exact;
    // For an estimate, the samples it is made of and the bound on every
    // cell's standard error, 0.5 / sqrt(Samples); 0 for the other bases.
    int Samples = 0;
    double StandardError = 0;
};

// How much work the odds may do. The defaults keep a scene of a real game
// within a few milliseconds.
struct OddsBudget {
    // The most placements the exact count may have to look at.
    long long CountingSteps = 4'000'000;
    // The samples an estimate aims for, and the most it may draw (a drawn
    // placement that overlaps is not kept).
    int Samples = 10'000;
    long long Draws = 400'000;
};

Odds ComputeOdds(const OddsScene& scene, const OddsBudget& budget = {});

}  // namespace vorlane
