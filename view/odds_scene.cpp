/*
 * Turns one side's board of the game state into what the shooter has seen: each cell's mark maps
 * to a seen cell, and each ship's sunk flag becomes its afloat flag.
 */
#include "view/odds_scene.h"

namespace vorlane {

OddsScene SceneOf(const GameState& g, int side) {
    OddsScene scene;
    for (int i = 0; i < kCells; ++i) {
        switch (g.boards[side][i].mark) {
            case Mark::Unfired: scene.Cells[i] = SeenCell::NotFiredAt; break;
            case Mark::Hit: scene.Cells[i] = SeenCell::Hit; break;
            case Mark::Miss: scene.Cells[i] = SeenCell::Miss; break;
            case Mark::Sunk: scene.Cells[i] = SeenCell::Sunk; break;
        }
    }
    for (const ShipClass& ship : kFleet) {
        // Afloat is indexed by each ship's enum value, not by its position in kFleet.
        scene.Afloat[static_cast<int>(ship.ship)] = !g.fleets[side][ship.ship].sunk;
    }
    return scene;
}

}  // namespace vorlane
