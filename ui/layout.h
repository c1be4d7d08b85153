// Geometry of the main window, in twips (15 twips are one pixel at 96 dpi),
// relative to the client area's top-left corner.
#pragma once

#include "game/fleet.h"

namespace vorlane::layout {

inline constexpr int kTwipsPerPixel = 15;

inline constexpr int kClientWidth = 9975;
inline constexpr int kClientHeight = 10095;

inline constexpr int kCellSize = 375;
inline constexpr int kCellPitch = 360;

struct Rect {
    int Left, Top, Width, Height;
    constexpr int Right() const { return Left + Width; }
    constexpr int Bottom() const { return Top + Height; }
    constexpr bool operator==(const Rect&) const = default;
};

// Top-left of cell 0 on each board.
inline constexpr int kBoard1CellLeft = 960, kBoard1CellTop = 1200;
inline constexpr int kBoard2CellLeft = 5400, kBoard2CellTop = 6120;

constexpr Rect CellRect(int board, int index) {
    const int left = board == 0 ? kBoard1CellLeft : kBoard2CellLeft;
    const int top = board == 0 ? kBoard1CellTop : kBoard2CellTop;
    return {left + kCellPitch * (index % 10), top + kCellPitch * (index / 10), kCellSize,
            kCellSize};
}

inline constexpr Rect kImgBG{840, 1080, 3855, 3855};
inline constexpr Rect kImgBG2{5280, 6000, 3855, 3855};

// Length along the ship of a picture that spans `cells` cells.
constexpr int ShipPictureLength(int cells) { return (cells - 1) * kCellPitch + kCellSize; }

inline constexpr int kParkedPosition = -500;

}  // namespace vorlane::layout
