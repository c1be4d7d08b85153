#include "opponent/experimental.h"

#include "opponent/weighted_search.h"

namespace vorlane {
namespace {

// The hunt sweep stands one row and column beyond the board on each side,
// and its places may end one beyond the board too.
constexpr int kSweepFirst = -1;
constexpr int kSweepLast = 10;
constexpr int kPlaceLimit = 10;
static_assert(WeightGrid::Holds(kSweepFirst, kSweepFirst) &&
                  WeightGrid::Holds(kPlaceLimit, kPlaceLimit) &&
                  WeightGrid::Holds(kSweepLast, kSweepLast),
              "the grid must hold every element the hunt sweep writes");
// The diagonal bonus of a miss lands one cell beyond the board at most.
static_assert(WeightGrid::Holds(-1, -1) && WeightGrid::Holds(10, 10));

enum class Direction { AlongRow, AlongColumn };

// One step of a profile over the place from (row, column): the k-th cell.
struct ProfileStep {
    bool set;  // set the element instead of adding to it
    int value;
};

template <std::size_t N>
void ApplyProfile(GameState& g, const PlacementTest& test, int row, int column, Direction d,
                  const std::array<ProfileStep, N>& profile) {
    const bool fits = d == Direction::AlongRow
                          ? test.FitsAlongRow(static_cast<int>(N), row, column, kPlaceLimit)
                          : test.FitsAlongColumn(static_cast<int>(N), row, column, kPlaceLimit);
    if (!fits) return;
    for (std::size_t k = 0; k < N; ++k) {
        const int r = d == Direction::AlongColumn ? row + static_cast<int>(k) : row;
        const int c = d == Direction::AlongRow ? column + static_cast<int>(k) : column;
        if (profile[k].set) {
            g.weights.Set(r, c, profile[k].value);
        } else {
            g.weights.Add(r, c, profile[k].value);
        }
    }
}

template <std::size_t N>
void ApplyBothWays(GameState& g, const PlacementTest& test, int row, int column,
                   const std::array<ProfileStep, N>& profile) {
    ApplyProfile(g, test, row, column, Direction::AlongRow, profile);
    ApplyProfile(g, test, row, column, Direction::AlongColumn, profile);
}

constexpr std::array<ProfileStep, 5> kCarrierProfile{
    {{false, 10}, {false, 20}, {true, 40}, {false, 20}, {false, 10}}};
constexpr std::array<ProfileStep, 4> kVorlaneProfile{
    {{false, 10}, {false, 20}, {false, 20}, {false, 10}}};
constexpr std::array<ProfileStep, 3> kThreeCellProfile{{{false, 10}, {false, 20}, {false, 10}}};
constexpr std::array<ProfileStep, 2> kPatrolBoatProfile{{{true, 10}, {true, 10}}};

// Hunt scoring: the smallest ships still to find are looked for first.
void HuntSweep(GameState& g) {
    const auto sunk = [&](Ship s) { return g.fleets[kHuman][s].sunk; };
    const bool patrolSunk = sunk(Ship::PatrolBoat);
    const bool aThreeSunk = sunk(Ship::Submarine) || sunk(Ship::Destroyer);
    // Which ships the sweep looks for; the same at every position.
    const bool carrier = patrolSunk && sunk(Ship::Vorlane) && aThreeSunk && !sunk(Ship::Carrier);
    const bool vorlane = patrolSunk && aThreeSunk && !sunk(Ship::Vorlane);
    const bool submarine = patrolSunk && !sunk(Ship::Submarine);
    const bool destroyer = patrolSunk && !sunk(Ship::Destroyer);
    const PlacementTest test(g);
    for (int row = kSweepFirst; row <= kSweepLast; ++row) {
        for (int column = kSweepFirst; column <= kSweepLast; ++column) {
            if (carrier) ApplyBothWays(g, test, row, column, kCarrierProfile);
            if (vorlane) ApplyBothWays(g, test, row, column, kVorlaneProfile);
            if (submarine) ApplyBothWays(g, test, row, column, kThreeCellProfile);
            if (destroyer) ApplyBothWays(g, test, row, column, kThreeCellProfile);
            if (!patrolSunk) ApplyBothWays(g, test, row, column, kPatrolBoatProfile);
            if (!BlocksPlacement(g.boards[kHuman](row, column))) g.weights.Add(row, column, -5);
        }
    }
}

// Raises the four diagonal neighbours of each miss (hunt scoring only) and
// sets the cells fired at, in one sweep.
void FinalPass(GameState& g) {
    const int bonus = g.fleets[kHuman][Ship::PatrolBoat].sunk ? 5 : 1;
    for (int row = 0; row <= 9; ++row) {
        for (int column = 0; column <= 9; ++column) {
            if (!g.targetMode && g.boards[kHuman](row, column).mark == Mark::Miss) {
                g.weights.Add(row + 1, column + 1, bonus);
                g.weights.Add(row - 1, column + 1, bonus);
                g.weights.Add(row - 1, column - 1, bonus);
                g.weights.Add(row + 1, column - 1, bonus);
            }
            SunkRule(g, row, column, -500);
            HitRule(g, row, column);
            MissRule(g, row, column);
        }
    }
}

}  // namespace

// Level 6. The attack tick has just reseeded the random source.
void PickExperimental(GameState& g) {
    if (LiveHitOnHumanBoard(g)) g.targetMode = true;
    g.weights.Clear();
    // The neighbour and line rules only add, so their sweep's order is free.
    if (g.targetMode) {
        ScoreAroundHits(g);
    } else {
        HuntSweep(g);
    }
    FinalPass(g);
    if (!SearchWeightedTarget(g, 1050, -101, 1001)) PickParityCell(g);
}

}  // namespace vorlane
