/*
 * Updates the status panel from the game state. ShowTurn colours the area and markers of the side
 * to move. tmrBlinker_Timer flashes the prompt line until the battle starts. tmrMoves_Timer
 * recounts each board's shots into its caption.
 */
#include "view/status_display.h"

#include <string>

namespace vorlane {

void ShowTurn(GameState& g) {
    WindowModel& w = g.Window;
    Label* mover;
    Label* waiter;
    if (g.Player1Turn) {
        w.lblP1Area.BackColor = colour::Red;
        w.lblP2Area.BackColor = colour::Black;
        mover = &w.lblTurn1;
        waiter = &w.lblTurn2;
    } else if (g.Player2Turn || g.ComputerTurn) {
        w.lblP1Area.BackColor = colour::Black;
        w.lblP2Area.BackColor = colour::Red;
        mover = &w.lblTurn2;
        waiter = &w.lblTurn1;
    } else {
        // With no side to move nothing changes, and the markers keep their last state.
        return;
    }
    mover->ForeColor = colour::Green;
    mover->Caption = kHyphens;
    waiter->ForeColor = colour::Red;
    waiter->Caption = kUnderscores;
}

// While no battle is on the prompt line shows red for 1 s, black for 4 s.
void tmrBlinker_Timer(GameState& g) {
    WindowModel& w = g.Window;
    if (g.BattleOn) {
        w.lbl2.BackColor = colour::Black;
        return;
    }
    // A colour other than black or red stays as it is on every tick.
    if (w.lbl2.BackColor == colour::Black) {
        w.lbl2.BackColor = colour::Red;
        w.tmrBlinker.Interval = 1000;
    } else if (w.lbl2.BackColor == colour::Red) {
        w.lbl2.BackColor = colour::Black;
        w.tmrBlinker.Interval = 4000;
    }
}

i16 CellsFiredAt(const IntBoard& board) {
    i16 count = 0;
    for (int r = 0; r < kBoardSide; ++r) {
        for (int c = 0; c < kBoardSide; ++c) {
            const i16 v = board(r, c);
            // Counts by elimination: every cell whose code is neither water nor a ship code counts
            // as fired at.
            if (v != code::Water && !IsShipCode(v)) ++count;
        }
    }
    return count;
}

std::string MovesCaption(int count) { return "Moves Made: " + std::to_string(count); }

void tmrMoves_Timer(GameState& g) {
    for (int side = 0; side < 2; ++side) {
        g.MovesMade[side] = CellsFiredAt(BoardOf(g, side));
        g.Window.lblMoves[side].Caption = MovesCaption(g.MovesMade[side]);
    }
}

}  // namespace vorlane
