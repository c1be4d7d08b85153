// What the main window shows, as plain data derived from the game state in
// one place (ViewOf). A front end renders it; the rules never read it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/texts.h"
#include "opponent/levels.h"
#include "view/colour.h"
#include "view/layout.h"
#include "view/odds_shading.h"
#include "view/pictures.h"
#include "view/placement_preview.h"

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

    bool placeMyFleet = false;  // the Place My Fleet command can be used

    // The aids, shown only when asked for (ViewAids): nothing without them.
    std::optional<PlacementPreview> preview;  // over the human's board
    std::optional<OddsShading> odds;          // over the computer's board

    bool operator==(const WindowView&) const = default;
};

// What the window knows and the game state does not, for the aids it shows
// over the boards.
struct ViewAids {
    // The cell of the human's board the player points at: under the mouse
    // pointer, or framed by the keys, whichever moved last; nothing when
    // neither is on that board.
    std::optional<int> pointedCell;
    bool showOdds = false;  // the Show Odds toggle

    bool operator==(const ViewAids&) const = default;
};

WindowView ViewOf(const GameState& g);
// The view with the aids asked for: the placement preview of the pointed
// cell, and the odds of the computer's board while the battle is on and
// Show Odds is on. `odds` keeps the last odds counted, so a view of an
// unchanged board costs no count. Without aids it is ViewOf(g).
WindowView ViewOf(const GameState& g, const ViewAids& aids, OddsCache& odds);

// What the screen reader adds to the words of a board's cell for the aids
// the view shows: the previewed ship on the pointed cell of the human's
// board, the odds on a cell of the computer's board; nothing elsewhere.
std::optional<Text> AidWords(const WindowView& view, int board, int index);

// The label of the window that a layout entry describes.
const Label& LabelOf(const WindowView& view, layout::LabelId id);

// Whether the window shows the ship's picture over its cells (the human's
// ships once placed, the computer's once sunk or at the game's end).
bool ShipShown(const GameState& g, int side, Ship ship);

// The move log in English as one text, each line closed by "\r\n", as the
// original window's text box held it.
std::string EnglishMoveLog(const WindowView& view);

}  // namespace vorlane
