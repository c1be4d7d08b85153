// The placement preview: while the human places, what the cell pointed at
// on the human's board would do if it were clicked. With no anchor set, the
// anchor would go there; with one, pointing at a cell next to it shows the
// whole ship along that direction. Refused ones are marked with why. It
// follows the ship step's own rule for where a ship lies (game/ship_lay.h).
#pragma once

#include <optional>
#include <vector>

#include "game/game_state.h"
#include "game/ship_lay.h"
#include "game/texts.h"
#include "view/layout.h"

namespace vorlane {

struct PlacementPreview {
    enum class Shows : std::uint8_t {
        Anchor,  // where the anchor would go
        Ship,    // the whole ship from the anchor toward the pointed cell
    };
    Shows shows = Shows::Anchor;
    int pointedCell = 0;
    Ship ship = Ship::Carrier;  // the ship being placed
    // The cells it covers on the board: the anchor's cell, or the ship's
    // from its anchor on.
    std::vector<int> cells;
    // Fits, or why a click would be refused: the ship leaves the board, or
    // it (or the anchor) would lie over `crossed`.
    ShipFit fit = ShipFit::Fits;
    std::optional<Ship> crossed;
    layout::Rect outline{};  // around `cells`, in twips

    bool operator==(const PlacementPreview&) const = default;
};

// The preview for the human's cell `pointed`; nothing while the human does
// not place, for a cell off the board, for the anchor itself and for a cell
// not next to it.
std::optional<PlacementPreview> PreviewOf(const GameState& g, int pointed);

// What the screen reader adds for the pointed cell of a ship's preview:
// "Carrier, E6 to E10, fits", "Carrier, E6 to E10, would cross the
// Submarine", "Carrier, from E8, would leave the board"; nothing for an
// anchor's preview (the cell's own words say whether it is free).
std::optional<Text> PreviewWords(const PlacementPreview& preview);

}  // namespace vorlane
