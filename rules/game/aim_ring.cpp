/*
 * Keeps the aim ring's state; its timer ticks until a tick finds the battle on.
 */
#include "game/aim_ring.h"

namespace vorlane {

void ShowAimRing(GameState& g) {
    g.aimRing.shown = true;
    g.timers[TimerId::AimRing].enabled = true;
}

void AimRingTick(GameState& g) {
    // That tick shows the ring, raises the window and stops the timer.
    if (g.battleOn) {
        g.aimRing.shown = true;
        g.requests.raiseMainWindow = true;
        g.timers[TimerId::AimRing].enabled = false;
    } else {
        g.aimRing.parked = true;
        g.aimRing.shown = false;
    }
}

void AimRingAt(GameState& g, int index) {
    g.aimRing.parked = false;
    g.aimRing.cell = index;
}

}  // namespace vorlane
