/*
 * Derives the outcome from the fleets and phase, and turns a cell index into the click cell.
 */
#include "game/game_state.h"

namespace vorlane {

bool FleetSunk(const GameState& g, int side) {
    for (const ShipState& ship : g.fleets[side]) {
        if (!ship.sunk) return false;
    }
    return true;
}

std::optional<int> Winner(const GameState& g) {
    // There is no winner while placing or battling, even when a fleet is already sunk.
    if (g.placing || g.battleOn) return std::nullopt;
    if (FleetSunk(g, kHuman)) return kComputer;
    if (FleetSunk(g, kComputer)) return kHuman;
    return std::nullopt;
}

void SetClickCell(GameState& g, int index) {
    g.clickColumn = static_cast<i16>(ColumnOf(index));
    g.clickRow = static_cast<i16>(RowOf(index));
}

}  // namespace vorlane
