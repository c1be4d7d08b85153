/*
 * Sets the three turn flags for the given side and enables the attack timer only for a computer
 * turn in battle, starting that turn.
 */
#include "game/turn_handover.h"

#include "opponent/turn_bound.h"

namespace vorlane {

void HandTurnTo(GameState& g, int side) {
    const bool computer = side == kComputer;
    g.player1Turn = !computer;
    g.player2Turn = computer;
    g.computerTurn = computer;
    const bool attack = computer && g.battleOn;
    g.timers[TimerId::ComputerAttack].enabled = attack;
    if (attack) StartComputerTurn(g);
}

}  // namespace vorlane
