/*
 * Decides, timer by timer, whether a tick now would leave the game as it is, so a front end need
 * not wake for it.
 */
#include "game/timer_idle.h"

#include "game/status.h"
#include "opponent/turn_driver.h"

namespace vorlane {
namespace {

bool CountersUpToDate(const GameState& g) {
    for (int side = 0; side < 2; ++side) {
        // A single side whose stored count differs from a fresh count of its board gives a
        // MoveCount tick work.
        if (g.cellsFiredAt[side] != CellsFiredAt(g.boards[side])) return false;
    }
    return true;
}

bool AttackTickOnlyAims(const GameState& g) {
    return !ComputerMayFire(g) && !g.aimRing.parked && g.aimRing.cell == g.targetCell;
}

}  // namespace

bool TickChangesNothing(const GameState& g, TimerId id) {
    switch (id) {
        case TimerId::MoveCount: return CountersUpToDate(g);
        case TimerId::ComputerAttack: return AttackTickOnlyAims(g);
        case TimerId::Blinker: return g.battleOn && !g.promptLit;
        case TimerId::AimRing: return !g.battleOn && g.aimRing.parked && !g.aimRing.shown;
        // ComputerPlacement falls through to false, so its ticks are never skipped.
        case TimerId::ComputerPlacement: break;
    }
    return false;
}

}  // namespace vorlane
