/*
 * Updates the status panel's state from the game state: which side's turn is shown, the blinking
 * prompt line, and each board's count of cells fired at.
 */
#include "game/status.h"

namespace vorlane {

void ShowTurn(GameState& g) {
    if (g.player1Turn) {
        g.turnShown = kHuman;
    } else if (g.player2Turn || g.computerTurn) {
        g.turnShown = kComputer;
    }
}

void BlinkerTick(GameState& g) {
    Timer& blinker = g.timers[TimerId::Blinker];
    if (g.battleOn) {
        // In a battle the interval is left as it was.
        g.promptLit = false;
        return;
    }
    g.promptLit = !g.promptLit;
    // The interval is the length of the phase just entered: 1000 ms lit, 4000 ms dark.
    blinker.interval = g.promptLit ? 1000 : 4000;
}

i16 CellsFiredAt(const Board& board) {
    i16 count = 0;
    for (int i = 0; i < kCells; ++i) {
        if (IsFiredAt(board[i])) ++count;
    }
    return count;
}

void MoveCountTick(GameState& g) {
    for (int side = 0; side < 2; ++side) g.cellsFiredAt[side] = CellsFiredAt(g.boards[side]);
}

}  // namespace vorlane
