// A side's board: what lies in each cell and what the shots left there.
// Cells are addressed by (row, column), row 9 the top screen line and row 0
// the bottom one, or by index (0 at the top left, along a screen line, then
// downward). Reads beyond the edge are always allowed and see plain water;
// there is no storage beyond the edge, so a write there cannot happen
// silently: it throws.
#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>

#include "game/fleet.h"

namespace vorlane {

inline constexpr int kBoardSide = 10;
inline constexpr int kCells = kBoardSide * kBoardSide;

constexpr bool InBoard(int row, int column) {
    return row >= 0 && row < kBoardSide && column >= 0 && column < kBoardSide;
}

// Cell index to row and column, and back.
constexpr int RowOf(int index) { return 9 - index / 10; }
constexpr int ColumnOf(int index) { return index % 10; }
constexpr int IndexOf(int row, int column) { return 10 * (9 - row) + column; }

// The cell's name as the move log writes it: the column's letter A to J and
// the row counted from 1, so the bottom-left cell is A1 and the top-right
// cell J10.
std::string CellName(int index);

// What the shots left in a cell.
enum class Mark : std::uint8_t {
    Unfired,  // not fired at
    Hit,      // a hit on a ship still afloat
    Miss,     // water fired at
    Sunk,     // a cell of a sunk ship
};

struct Cell {
    std::optional<Ship> ship;  // the ship lying over it, if any
    Mark mark = Mark::Unfired;

    bool operator==(const Cell&) const = default;
};

// Water that no shot has reached: no ship, no mark.
constexpr bool IsOpenWater(const Cell& c) { return !c.ship && c.mark == Mark::Unfired; }
// A cell of a ship that no shot has reached.
constexpr bool IsUnhitShip(const Cell& c) { return c.ship && c.mark == Mark::Unfired; }
// A cell that a shot has already reached: hit, miss or part of a sunk ship.
constexpr bool IsFiredAt(const Cell& c) { return c.mark != Mark::Unfired; }

class Board {
public:
    // Reads anywhere: outside rows and columns 0..9 the board is open water.
    const Cell& operator()(int row, int column) const {
        static const Cell water{};
        return InBoard(row, column) ? cells_[Slot(row, column)] : water;
    }
    const Cell& operator[](int index) const { return (*this)(RowOf(index), ColumnOf(index)); }
    void Set(int row, int column, Cell value) {
        if (!InBoard(row, column)) {
            throw std::out_of_range("board write outside rows and columns 0..9");
        }
        cells_[Slot(row, column)] = value;
    }
    void Clear() { cells_.fill(Cell{}); }

    bool operator==(const Board&) const = default;

private:
    static constexpr int Slot(int row, int column) { return row * kBoardSide + column; }
    std::array<Cell, kCells> cells_{};
};

}  // namespace vorlane
