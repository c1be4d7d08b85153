// Keyboard play on the two boards. Each board is one stop of the Tab chain
// and has one focus cell, which takes its keys. The arrow keys move it, Home
// and End to the ends of its row, Ctrl+Home and Ctrl+End to the board's
// first and last cell; Space or Enter releases it, as a mouse release over
// it does. The focus frame shows once the keyboard has been used.
#pragma once

#include <array>

#include <QObject>

namespace vorlane::qt {

class BoardWidget;

class BoardKeys : public QObject {
    Q_OBJECT
public:
    using Boards = std::array<BoardWidget*, 2>;

    BoardKeys(const Boards& boards, QObject* parent);

    // The index of a board's focus cell.
    int FocusCell(int board) const;

    // Told after every event which board the human acts on next (or -1).
    // When that changes to a board and the focus is on a board, the focus
    // goes to the board to act on, at its focus cell.
    void Follow(int boardInPlay);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The board holding the keyboard focus, or -1.
    int FocusedBoard() const;

    Boards boards_;
    bool keyboardUsed_ = false;
    int boardInPlay_ = -2;  // not told yet
};

}  // namespace vorlane::qt
