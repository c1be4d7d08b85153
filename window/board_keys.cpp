/*
 * Gives the two board widgets keyboard play through an event filter, installed on both by the
 * constructor, which sees each board's focus and key events before the board does. Keys that move
 * or release the focus cell are consumed, and all other events pass on. The keyboardUsed_ flag is
 * shared by both boards, so once Tab, a shortcut or a play key has been used, the frame also shows
 * on the other board when it takes the focus. Follow is called from outside with the board in
 * play.
 */
#include "window/board_keys.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "game/board.h"
#include "window/board_widget.h"

namespace vorlane::qt {
namespace {

// Where a key moves the focus cell from `index` (the same cell at an
// edge); -1 for a key that does not move it.
int Target(int index, int key, Qt::KeyboardModifiers modifiers) {
    // The board is 10 by 10, with index = row * 10 + column: index 37 is row 3, column 7, so Home
    // gives 30 and End gives 39.
    const int row = index / 10, column = index % 10;
    const bool ctrl = modifiers & Qt::ControlModifier;
    switch (key) {
        case Qt::Key_Up: return row > 0 ? index - 10 : index;
        case Qt::Key_Down: return row < 9 ? index + 10 : index;
        case Qt::Key_Left: return column > 0 ? index - 1 : index;
        case Qt::Key_Right: return column < 9 ? index + 1 : index;
        case Qt::Key_Home: return ctrl ? 0 : index - column;
        case Qt::Key_End: return ctrl ? kCells - 1 : index - column + 9;
        default: return -1;
    }
}

}  // namespace

BoardKeys::BoardKeys(const Boards& boards, QObject* parent) : QObject(parent), boards_(boards) {
    for (BoardWidget* board : boards_) board->installEventFilter(this);
}

int BoardKeys::FocusCell(int board) const { return boards_[board]->FocusCell(); }

int BoardKeys::FocusedBoard() const {
    for (int board = 0; board < 2; ++board) {
        if (boards_[board]->hasFocus()) return board;
    }
    return -1;
}

void BoardKeys::Follow(int boardInPlay) {
    // boardInPlay_ starts at -2, so the first call records its value even when that value is -1.
    if (boardInPlay == boardInPlay_) return;
    boardInPlay_ = boardInPlay;
    const int focused = FocusedBoard();
    // The focus moves only while it is already on a board. If the focus is elsewhere in the
    // window, it stays where it is.
    if (boardInPlay < 0 || focused < 0 || focused == boardInPlay) return;
    boards_[boardInPlay]->setFocus(Qt::OtherFocusReason);
}

bool BoardKeys::eventFilter(QObject* watched, QEvent* event) {
    auto* board = qobject_cast<BoardWidget*>(watched);
    if (board == nullptr) return false;  // a board being destroyed
    switch (event->type()) {
        case QEvent::FocusIn: {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                reason == Qt::ShortcutFocusReason) {
                keyboardUsed_ = true;
            }
            // A focus gained by a click or by Follow shows the frame only if the keyboard was used
            // earlier.
            board->SetFocusFrame(keyboardUsed_);
            return false;
        }
        case QEvent::FocusOut: board->SetFocusFrame(false); return false;
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return ||
                key->key() == Qt::Key_Enter) {
                keyboardUsed_ = true;
                board->SetFocusFrame(true);
                // A held key releases the cell once, but its repeats are still consumed so the
                // board does not see them.
                if (!key->isAutoRepeat()) board->Release(board->FocusCell());
                return true;
            }
            const int target = Target(board->FocusCell(), key->key(), key->modifiers());
            // Keys that do not move the cell, such as Tab, pass on so the focus chain still works.
            if (target < 0) return false;
            keyboardUsed_ = true;
            board->SetFocusFrame(true);
            board->SetFocusCell(target);
            return true;
        }
        default: return false;
    }
}

}  // namespace vorlane::qt
