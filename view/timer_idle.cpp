/*
 * Reports, for each timer, whether the state already matches everything a tick of that timer is
 * checked against, so the caller can treat that tick as idle. AIPlacement is never reported idle.
 */
#include "view/timer_idle.h"

#include "opponent/turn_driver.h"
#include "view/status_display.h"
#include "view/timer_clock.h"

namespace vorlane {
namespace {

// Both sides must agree: the stored move count and the counter's caption must each match the
// number of cells fired at on that side's board.
bool CountersUpToDate(const GameState& g) {
    for (int side = 0; side < 2; ++side) {
        const i16 count = CellsFiredAt(BoardOf(g, side));
        if (g.MovesMade[side] != count || g.Window.lblMoves[side].Caption != MovesCaption(count)) {
            return false;
        }
    }
    return true;
}

// Idle only when the computer may not fire, the ring is out of its parked spot and already on
// TargetIndex, and the pointer is the default.
bool AttackTickOnlyAims(const GameState& g) {
    const Reticle& ring = g.Window.frmTarget;
    return !ComputerMayFire(g) && !ring.Parked && ring.AimCell == g.TargetIndex &&
           g.Window.Pointer == MousePointer::Default;
}

}  // namespace

bool TickChangesNothing(const GameState& g, TimerId id) {
    const WindowModel& w = g.Window;
    switch (id) {
        case TimerId::Moves: return CountersUpToDate(g);
        case TimerId::AIAttack: return AttackTickOnlyAims(g);
        case TimerId::Blinker: return g.BattleOn && w.lbl2.BackColor == colour::Black;
        case TimerId::Target:
            return !g.BattleOn && w.frmTarget.Parked && !w.frmTarget.Visible;
        // AIPlacement, and any value not listed, falls through to false.
        case TimerId::AIPlacement: break;
    }
    return false;
}

}  // namespace vorlane
