// The computer opponent's weight grid over board 1, addressed (row, column)
// like the boards. The scoring rules write at most two rows or columns
// beyond the board, so the grid reaches exactly that far; a write beyond
// it is a fault and throws.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>

namespace vorlane {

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

}  // namespace vorlane
