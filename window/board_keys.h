// Keyboard play on the two boards. Each board has one focus cell, the only
// one of its cells Tab stops at. The arrow keys move it, Home and End to the
// ends of its row, Ctrl+Home and Ctrl+End to the board's first and last
// cell; Space or Enter releases it, as a mouse release over it does. The
// focus frame shows once the keyboard has been used.
#pragma once

#include <array>

#include <QObject>

#include "game/board.h"

namespace vorlane::qt {

class CellWidget;

class BoardKeys : public QObject {
    Q_OBJECT
public:
    using Boards = std::array<std::array<CellWidget*, kCells>, 2>;

    BoardKeys(const Boards& cells, QObject* parent);

    // The index of a board's focus cell.
    int FocusCell(int board) const { return current_[board]; }

    // Told after every event which board the human acts on next (or -1).
    // When that changes to a board and the focus is on a board, the focus
    // goes to the focus cell of the board to act on.
    void Follow(int boardInPlay);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int BoardOf(const CellWidget* cell) const;
    // The board whose cell holds the keyboard focus, or -1.
    int FocusedBoard() const;
    void MoveTo(int board, int index);

    Boards cells_;
    std::array<int, 2> current_{0, 0};
    bool keyboardUsed_ = false;
    int boardInPlay_ = -2;  // not told yet
};

}  // namespace vorlane::qt
