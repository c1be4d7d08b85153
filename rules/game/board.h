// Boards of the game, addressed (row, column): row 9 is the top screen
// line, row 0 the bottom one. Reads beyond the edge are always allowed and
// see water (0) or the empty text; there is no storage beyond the edge, so
// a write there cannot happen silently: it throws.
#pragma once

#include <array>
#include <stdexcept>
#include <string>

#include "game/fleet.h"

namespace vorlane {

inline constexpr int kBoardSide = 10;
inline constexpr int kCells = kBoardSide * kBoardSide;

constexpr bool InBoard(int row, int column) {
    return row >= 0 && row < kBoardSide && column >= 0 && column < kBoardSide;
}

// Cell index (0 at the top left, along a screen line, then downward) to
// row and column, and back.
constexpr int RowOf(int index) { return 9 - index / 10; }
constexpr int ColumnOf(int index) { return index % 10; }
constexpr int IndexOf(int row, int column) { return 10 * (9 - row) + column; }

template <typename T>
class Board {
public:
    // Reads anywhere: outside rows and columns 0..9 the board is empty.
    const T& operator()(int row, int column) const {
        static const T empty{};
        return InBoard(row, column) ? cells_[Slot(row, column)] : empty;
    }
    void Set(int row, int column, T value) {
        if (!InBoard(row, column)) {
            throw std::out_of_range("board write outside rows and columns 0..9");
        }
        cells_[Slot(row, column)] = std::move(value);
    }
    void Fill(const T& value) { cells_.fill(value); }

private:
    static constexpr int Slot(int row, int column) { return row * kBoardSide + column; }
    std::array<T, kCells> cells_{};
};

using IntBoard = Board<i16>;
using TextBoard = Board<std::string>;

}  // namespace vorlane
