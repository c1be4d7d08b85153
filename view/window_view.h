// What the main window shows, as plain data derived from the game state in
// one place (ViewOf). A front end renders it; the rules never read it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/texts.h"
#include "opponent/levels.h"
#include "view/colour.h"
#include "view/layout.h"
#include "view/pictures.h"

namespace vorlane {

struct Label {
    Text text;
    Colour back;
    Colour fore;

    bool operator==(const Label&) const = default;
};

// A ship's picture over a board. Its box is in twips; a picture that
// placement has not moved waits parked outside the window.
struct ShipPicture {
    Picture picture = Picture::None;
    layout::Rect box{};
    bool shown = false;

    bool operator==(const ShipPicture&) const = default;
};

// A ship's two pictures: lying across the board (along a row) and upright
// (along a column).
inline constexpr int kAcross = 0;
inline constexpr int kUpright = 1;

struct LevelButton {
    Text name;
    Colour colour;  // of its caption
    bool on = false;

    bool operator==(const LevelButton&) const = default;
};

struct WindowView {
    Text title;  // the window's title

    // The boards: headers, backgrounds, the cells' pictures and the ships'
    // pictures, per side (0 the human's board at the top left, 1 the
    // computer's at the bottom right).
    PerSide<Label> boardHeader;
    PerSide<Picture> boardBackground{};
    PerSide<std::array<Picture, kCells>> cells{};
    PerSide<PerShip<std::array<ShipPicture, 2>>> shipPictures;  // [side][ship][kAcross or kUpright]

    // The status panel.
    Label gameTitle, turnLine, promptLine;
    PerSide<Label> sideName, turnMarker, wins, losses, moveCounter;
    PerSide<PerShip<Label>> fleetStatus;

    // The options panel.
    std::array<LevelButton, kLevelCount> levelButtons;
    Text moveLogHeading;
    std::vector<Text> moveLog;  // a text per line

    AimRing aimRing;
    std::vector<std::string> printedLines;  // on the window's surface

    bool operator==(const WindowView&) const = default;
};

WindowView ViewOf(const GameState& g);

// The label of the window that a layout entry describes.
const Label& LabelOf(const WindowView& view, layout::LabelId id);

// Whether the window shows the ship's picture over its cells (the human's
// ships once placed, the computer's once sunk or at the game's end).
bool ShipShown(const GameState& g, int side, Ship ship);

// The move log in English as one text, each line closed by "\r\n", as the
// original window's text box held it.
std::string EnglishMoveLog(const WindowView& view);

}  // namespace vorlane
