/*
 * Sinks each ship whose health has run out, once, since the sunk flag stops a repeat. Sinking
 * queues the sink sound, sets the "down" prompt with the side's short name, and turns the ship's
 * Hit cells to Sunk.
 */
#include "game/sinking.h"

#include "game/sound_requests.h"

namespace vorlane {
namespace {

void Sink(GameState& g, int side, Ship s) {
    PlaySinkSound(g);
    g.fleets[side][s].sunk = true;
    g.prompt = {kShipTexts[s].down, {SideName(side)}};
    // Only the sinking of a human ship clears targetMode.
    if (side == kHuman) g.targetMode = false;

    Board& board = g.boards[side];
    for (int i = 0; i < kCells; ++i) {
        Cell cell = board[i];
        if (cell.ship == s && cell.mark == Mark::Hit) {
            cell.mark = Mark::Sunk;
            board.Set(RowOf(i), ColumnOf(i), cell);
        }
    }
}

}  // namespace

void CheckSunkShips(GameState& g) {
    for (int side = 0; side < 2; ++side) {
        for (const ShipClass& ship : kFleet) {
            const ShipState& state = g.fleets[side][ship.ship];
            // When several ships sink in one check, each overwrites the prompt, so the last in
            // side and fleet order is shown.
            if (!state.sunk && state.health < 1) Sink(g, side, ship.ship);
        }
    }
}

}  // namespace vorlane
