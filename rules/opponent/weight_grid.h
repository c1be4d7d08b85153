// The computer opponent's weight grid over the human's board, the scoring rules the
// searching levels build it from and the test whether a ship could lie at a
// place. The search over the grid is in weighted_search.h.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>

#include "game/board.h"

namespace vorlane {

struct GameState;

// Addressed (row, column) like the boards. The rules write at most two rows
// or columns beyond the board, so the grid reaches exactly that far; a
// write beyond it is a fault and throws. It survives New Game.
class WeightGrid {
public:
    static constexpr int kMargin = 2;
    static constexpr int kLow = -kMargin;      // lowest row or column held
    static constexpr int kHigh = 9 + kMargin;  // highest row or column held
    static constexpr int kSide = kHigh - kLow + 1;

    static constexpr bool Holds(int row, int column) {
        return row >= kLow && row <= kHigh && column >= kLow && column <= kHigh;
    }

    // Reads beyond the grid see 0, like reads beyond the board.
    std::int16_t operator()(int row, int column) const {
        return Holds(row, column) ? cells_[Slot(row, column)] : std::int16_t{0};
    }
    void Set(int row, int column, int value) { cells_[Checked(row, column)] = Narrow(value); }
    void Add(int row, int column, int value) {
        const int slot = Checked(row, column);
        cells_[slot] = Narrow(cells_[slot] + value);
    }
    void Clear() { cells_.fill(0); }

    bool operator==(const WeightGrid&) const = default;

private:
    static constexpr int Slot(int row, int column) {
        return (row - kLow) * kSide + (column - kLow);
    }
    static int Checked(int row, int column) {
        if (!Holds(row, column)) throw std::out_of_range("weight grid write beyond its margin");
        return Slot(row, column);
    }
    static std::int16_t Narrow(int value) { return static_cast<std::int16_t>(value); }

    std::array<std::int16_t, kSide * kSide> cells_{};
};

// Scoring rules, each for the cell (row, column) the caller's loop stands on.
// Neighbour rule: a hit adds 100 to its four orthogonal neighbours.
void NeighbourRule(GameState& g, int row, int column);
// Line rule: a hit with a hit beside it adds 100 to the cell beyond that pair.
void LineRule(GameState& g, int row, int column);
// Setting rules: a cell of a sunk ship gets `value`; a hit or a miss gets 0.
void SunkRule(GameState& g, int row, int column, int value);
void HitRule(GameState& g, int row, int column);
void MissRule(GameState& g, int row, int column);
// Sunk, hit and miss rule over the whole board, rows 0 to 9.
void ApplySettingRules(GameState& g, int sunkValue);
// Neighbour and line rule over the whole board, rows 9 down to 0.
void ScoreAroundHits(GameState& g);

// A miss or a cell of a sunk ship: no ship can lie over it.
constexpr bool BlocksPlacement(const Cell& c) { return c.mark == Mark::Miss || c.mark == Mark::Sunk; }

// The placement test: whether a ship of `length` could lie from (row,
// column) rightward along the row or upward along the column: its last row
// or column is not beyond `hi`, and it covers no miss and no cell of a sunk
// ship (hits and cells beyond the board do not stop it). The human's board
// is read once, when the test is made, for a whole sweep of places.
class PlacementTest {
public:
    explicit PlacementTest(const GameState& g);

    bool FitsAlongRow(int length, int row, int column, int hi) const {
        return column + length - 1 <= hi && (Line(rows_, row) & Span(length, column)) == 0;
    }
    bool FitsAlongColumn(int length, int row, int column, int hi) const {
        return row + length - 1 <= hi && (Line(columns_, column) & Span(length, row)) == 0;
    }

private:
    // Bit k + kShift of a line stands for its cell k; a place may start up
    // to kShift cells before the board.
    static constexpr int kShift = 8;
    using Lines = std::array<std::uint32_t, kBoardSide>;

    static std::uint32_t Line(const Lines& lines, int k) {
        return k >= 0 && k < kBoardSide ? lines[k] : 0;  // beyond the board: water
    }
    static std::uint32_t Span(int length, int first) {
        return ((1u << length) - 1) << (first + kShift);
    }

    Lines rows_{};     // per row, its cells that stop a ship
    Lines columns_{};  // per column, the same
};

// Whether the human's board holds a hit on a ship still afloat.
bool LiveHitOnHumanBoard(const GameState& g);

// Whether any board cell holds exactly `weight` (levels 3 and 4 look at the
// grid the previous tick left).
bool AnyBoardCellWeighs(const WeightGrid& grid, int weight);

}  // namespace vorlane
