#include "game/turn_handover.h"

#include "opponent/turn_bound.h"

namespace vorlane {

void HandTurnTo(GameState& g, int side) {
    const bool computer = side == kComputer;
    g.Window.lbl1.Caption = computer ? "AI's Turn" : "Player 1's Turn";
    g.Player1Turn = !computer;
    g.Player2Turn = computer;
    g.ComputerTurn = computer;
    const bool attack = computer && g.BattleOn;
    g.Window.tmrAIAttack.Enabled = attack;
    if (attack) StartComputerTurn(g);
}

}  // namespace vorlane
