#include "game/startup.h"

#include "game/aim_ring.h"
#include "game/status.h"
#include "game/turn_handover.h"
#include "opponent/turn_driver.h"

namespace vorlane {
namespace {

void DrawHuntParity(GameState& g) {
    g.huntParity = static_cast<i16>(RandomBelow(*g.random, 2));
}

void ResetFleets(GameState& g) {
    for (int side = 0; side < 2; ++side) {
        for (const ShipClass& ship : kFleet) g.fleets[side][ship.ship] = {static_cast<i16>(ship.length)};
        g.shipToPlace[side] = Ship::Carrier;
        g.anchorSet[side] = false;
    }
}

// The reset shared by start-up and New Game; `newGame` adds the move-log
// wipe and a fresh parity draw that start-up does on its own.
void CommonReset(GameState& g, bool newGame) {
    if (newGame) {
        g.moveLog = {false, {}};
        DrawHuntParity(g);
    }
    for (Board& board : g.boards) board.Clear();
    g.battleOn = false;
    HandTurnTo(g, kHuman);
    g.targetMode = false;
    ResetFleets(g);
    g.timers[TimerId::ComputerPlacement].enabled = false;
    g.prompt = {TextId::PlaceAircraftCarrier};
    g.placing = true;
    ShowTurn(g);
}

}  // namespace

void StartUp(GameState& g) {
    ShowAimRing(g);
    g.random->Randomize();
    SelectLevel(g, 3);
    DrawHuntParity(g);
    CommonReset(g, false);
}

void NewGame(GameState& g) {
    ShowAimRing(g);
    g.random->Randomize();
    CommonReset(g, true);
}

void Exit(GameState& g) { g.requests.quit = true; }

}  // namespace vorlane
