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

// Top-left of cell 0 on each board: the human's (0) and the computer's (1).
inline constexpr int kPlayerCellsLeft = 960, kPlayerCellsTop = 1200;
inline constexpr int kComputerCellsLeft = 5400, kComputerCellsTop = 6120;

constexpr Rect CellRect(int board, int index) {
    const int left = board == 0 ? kPlayerCellsLeft : kComputerCellsLeft;
    const int top = board == 0 ? kPlayerCellsTop : kComputerCellsTop;
    return {left + kCellPitch * (index % 10), top + kCellPitch * (index / 10), kCellSize,
            kCellSize};
}

// The picture behind each board's cells.
inline constexpr Rect kBoardBackground[2] = {{840, 1080, 3855, 3855}, {5280, 6000, 3855, 3855}};

// Length along the ship of a picture that spans `cells` cells.
constexpr int ShipPictureLength(int cells) { return (cells - 1) * kCellPitch + kCellSize; }

inline constexpr int kParkedPosition = -500;

// Whole pixels at 96 dpi, rounded to the nearest.
constexpr int ToPixels(int twips) {
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

// The window's content drawn smaller, to fit a screen too small for it: at
// a scale of k/24 (kFullScale, 24, is full size), so that the cells' pitch
// stays a whole number of pixels (k) and every cell of a board is drawn
// alike. The smallest scale is the smallest at which the window's smallest
// text stays readable, kSmallestTextPixels high (checked with the fonts
// below): a screen smaller still gets the window at that scale, larger than
// its area, and the window manager lets the player move it.
inline constexpr int kFullScale = 24;
inline constexpr int kSmallestScale = 18;
inline constexpr int kSmallestTextPixels = 8;

// Whole pixels at scale k/24 of a position or length in twips, rounded to
// the nearest; at full scale, ToPixels.
constexpr int ScaledPixels(int twips, int scale) {
    const int d = kTwipsPerPixel * kFullScale;
    const int n = twips * scale;
    return n >= 0 ? (n + d / 2) / d : -((-n + d / 2) / d);
}

// A box in twips as whole pixels at scale k/24: each edge is rounded, so
// boxes that meet or overlap in twips meet or overlap in pixels.
constexpr Rect ScaledRect(const Rect& r, int scale) {
    const int left = ScaledPixels(r.Left, scale), top = ScaledPixels(r.Top, scale);
    return {left, top, ScaledPixels(r.Right(), scale) - left, ScaledPixels(r.Bottom(), scale) - top};
}

// Whether the cells' pitch at scale k/24, k pixels, is a whole number of
// device pixels on a screen of `devicePixelRatio` device pixels a pixel
// (1.5 at a scale factor of 150 %): only then does every grid line between
// two cells cover as many device pixels as the others.
constexpr bool WholeDevicePitch(int scale, double devicePixelRatio) {
    const double device = scale * devicePixelRatio;
    const double nearest = static_cast<double>(static_cast<long long>(device + 0.5));
    return device - nearest < 1e-6 && nearest - device < 1e-6;
}

// The largest scale from full size down to the smallest at which the
// client area and `extraWidth` x `extraHeight` pixels that keep their size
// (the window's frame, its menu bar) fit an area of `width` x `height`
// pixels, among the scales whose pitch is a whole number of device pixels
// (every scale at 1x and 2x, every other one at 1.5, every fourth one at
// 1.25 and 1.75); where none fits, the smallest of them. At a ratio where
// no scale from the smallest up has a whole pitch, every scale is taken.
constexpr int FitScale(int width, int height, int extraWidth, int extraHeight, double devicePixelRatio = 1.0) {
    bool anyWhole = false;
    for (int scale = kSmallestScale; scale <= kFullScale; ++scale) {
        anyWhole = anyWhole || WholeDevicePitch(scale, devicePixelRatio);
    }
    int smallest = kFullScale;
    for (int scale = kFullScale; scale >= kSmallestScale; --scale) {
        if (anyWhole && !WholeDevicePitch(scale, devicePixelRatio)) continue;
        smallest = scale;
        if (ScaledPixels(kClientWidth, scale) + extraWidth <= width &&
            ScaledPixels(kClientHeight, scale) + extraHeight <= height) {
            return scale;
        }
    }
    return smallest;
}

// A font as the window's design names it. The front end replaces the face
// by the nearest installed one.
struct Font {
    const char* Face;
    double Points;
    int Weight;  // 300 light, 400 normal, 700 bold
    bool Underline = false;
};

// The default font of the window, of its labels and of the printed text.
inline constexpr Font kDefaultFont{"MS Sans Serif", 8.25, 400};

// A font's height in whole pixels: its size on a 96-dpi screen, rounded to
// the nearest; for content drawn at scale k/24, that size times k/24,
// rounded down, so that text never grows against the box it has to fit.
constexpr int FontPixels(const Font& font, int scale = kFullScale) {
    const int fullSize = static_cast<int>(font.Points * 96.0 / 72.0 + 0.5);
    const int scaled = fullSize * scale / kFullScale;
    return scaled > 1 ? scaled : 1;
}

enum class Align : unsigned char { Left, Centre, Right };

// The labels of the window, in the order of kLabels.
enum class LabelId : unsigned char {
    PlayerHeader, ComputerHeader,  // over each board: "P1", "P2 (Normal)"
    Title,                         // "VORLANE"
    TurnLine,                      // whose turn, or who won
    PromptLine,                    // what to do next, or what just happened
    PlayerName, ComputerName,      // the status panel's columns: "P1", "P2"
    PlayerMarker, ComputerMarker,  // the turn markers under them
    PlayerWins, ComputerWins, PlayerLosses, ComputerLosses,
    // The fleet status: each ship of each side, in fleet order.
    PlayerCarrier, ComputerCarrier, PlayerVorlane, ComputerVorlane,
    PlayerSubmarine, ComputerSubmarine, PlayerDestroyer, ComputerDestroyer,
    PlayerPatrolBoat, ComputerPatrolBoat,
    PlayerMoves, ComputerMoves,  // the cells fired at on each board
};
inline constexpr int kLabelCount = 25;

// The fleet status label of a side's ship.
constexpr LabelId FleetStatusLabel(int side, Ship ship) {
    return static_cast<LabelId>(static_cast<int>(LabelId::PlayerCarrier) + 2 * static_cast<int>(ship) + side);
}

struct LabelLayout {
    const char* Name;  // the widget's object name
    Rect Box;
    Align Alignment;
    bool Border;
    bool WordWrap;
    Font TextFont;
};

// The two columns of the status panel: player 1's and player 2's.
inline constexpr int kStatusColumn[2] = {4920, 7080};
inline constexpr int kStatusColumnWidth = 2055;

namespace detail {
inline constexpr Font kHeaderFont{"Footlight MT Light", 14.25, 300};
inline constexpr Font kTitleFont{"Footlight MT Light", 27, 300, true};
inline constexpr Font kTurnFont{"Arial", 15.75, 700};
inline constexpr Font kTurnMarkerFont{"Arial", 15.75, 700, true};
inline constexpr Font kPromptFont{"Franklin Gothic Demi", 12, 400};
inline constexpr Font kSideFont{"Franklin Gothic Demi", 15.75, 400};
inline constexpr Font kFleetFont{"MS Sans Serif", 8.25, 700};

constexpr LabelLayout Counter(const char* name, int side, int top) {
    return {name, {kStatusColumn[side], top, kStatusColumnWidth, 255}, Align::Left, true, false,
            kDefaultFont};
}
constexpr LabelLayout FleetStatus(const char* name, int side, int top) {
    return {name, {kStatusColumn[side], top, kStatusColumnWidth, 255}, Align::Centre, false,
            false, kFleetFont};
}
}  // namespace detail

// Board headers and the status panel, indexed by LabelId.
inline constexpr LabelLayout kLabels[kLabelCount] = {
    {"playerHeader", {840, 360, 3855, 615}, Align::Centre, true, false, detail::kHeaderFont},
    {"computerHeader", {5280, 5280, 3855, 615}, Align::Centre, true, false, detail::kHeaderFont},
    {"title", {4920, 360, 4215, 615}, Align::Centre, true, false, detail::kTitleFont},
    {"turnLine", {4920, 960, 4215, 495}, Align::Left, true, true, detail::kTurnFont},
    {"promptLine", {4920, 1440, 4215, 615}, Align::Left, true, true, detail::kPromptFont},
    {"playerName", {4920, 2040, 2055, 495}, Align::Centre, true, false, detail::kSideFont},
    {"computerName", {7080, 2040, 2055, 495}, Align::Centre, true, false, detail::kSideFont},
    {"playerMarker", {4920, 2520, 2055, 495}, Align::Left, true, false, detail::kTurnMarkerFont},
    {"computerMarker", {7080, 2520, 2055, 495}, Align::Right, true, false, detail::kTurnMarkerFont},
    detail::Counter("playerWins", 0, 3000),
    detail::Counter("computerWins", 1, 3000),
    detail::Counter("playerLosses", 0, 3240),
    detail::Counter("computerLosses", 1, 3240),
    detail::FleetStatus("playerCarrier", 0, 3480), detail::FleetStatus("computerCarrier", 1, 3480),
    detail::FleetStatus("playerVorlane", 0, 3720), detail::FleetStatus("computerVorlane", 1, 3720),
    detail::FleetStatus("playerSubmarine", 0, 3960), detail::FleetStatus("computerSubmarine", 1, 3960),
    detail::FleetStatus("playerDestroyer", 0, 4200), detail::FleetStatus("computerDestroyer", 1, 4200),
    detail::FleetStatus("playerPatrolBoat", 0, 4440), detail::FleetStatus("computerPatrolBoat", 1, 4440),
    detail::Counter("playerMoves", 0, 4680),
    detail::Counter("computerMoves", 1, 4680),
};

constexpr const LabelLayout& LabelLayoutOf(LabelId id) { return kLabels[static_cast<int>(id)]; }

// The options panel: its frame holds the levels' frame, which holds the
// level buttons, the move log's heading and the move log. Positions inside
// a frame are relative to the frame's top-left corner.
inline constexpr Rect kOptionsFrame{840, 5280, 4215, 4575};
inline constexpr Rect kLevelsFrame{120, 240, 3975, 4215};
constexpr Rect LevelButtonRect(int n) { return {120, 360 * n, 1215, 375}; }  // level 1 .. 6
inline constexpr Rect kMoveLogHeading{1800, 240, 2055, 285};
inline constexpr Rect kMoveLog{1800, 480, 2055, 3615};
inline constexpr Font kMoveLogFont{"MS Serif", 8.25, 700};

// Whether every text of the window is at least kSmallestTextPixels high at
// scale k/24. The smallest scale is the smallest at which it is.
constexpr bool ReadableAt(int scale) {
    bool readable = FontPixels(kDefaultFont, scale) >= kSmallestTextPixels &&
                    FontPixels(kMoveLogFont, scale) >= kSmallestTextPixels;
    for (const LabelLayout& l : kLabels) readable = readable && FontPixels(l.TextFont, scale) >= kSmallestTextPixels;
    return readable;
}
static_assert(ReadableAt(kSmallestScale) && !ReadableAt(kSmallestScale - 1),
              "the smallest scale is the smallest at which every text is readable");

// The ring that marks the computer's aim: a disc 720 twips across with a
// hole of 10 pixels in its middle. Parked, it waits hidden at this offset
// from the main window's top-left corner.
inline constexpr int kAimRingSize = 720;
inline constexpr int kAimRingHolePixels = 10;
inline constexpr int kAimRingParkedLeft = 120, kAimRingParkedTop = 780;

}  // namespace vorlane::layout
