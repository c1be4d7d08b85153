/*
 * Drives the targeting ring's visibility and aim through the window model's frmTarget and its
 * timer.
 */
#include "view/reticle.h"

namespace vorlane {

void ShowReticle(GameState& g) {
    g.Window.frmTarget.Visible = true;
    g.Window.tmrTarget.Enabled = true;
}

void tmrTarget_Timer(GameState& g) {
    WindowModel& w = g.Window;
    // Once the battle is on, a tick shows the ring and stops the timer; before that, each tick
    // hides and parks it.
    if (g.BattleOn) {
        w.frmTarget.Visible = true;
        w.MainWindowActivated = true;
        w.tmrTarget.Enabled = false;
    } else {
        w.frmTarget.Parked = true;
        w.frmTarget.Visible = false;
    }
}

void AimReticle(GameState& g, int index) {
    g.Window.frmTarget.Parked = false;
    g.Window.frmTarget.AimCell = index;
}

}  // namespace vorlane
