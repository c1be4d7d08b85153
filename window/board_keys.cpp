#include "window/board_keys.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>

#include "window/cell_widget.h"

namespace vorlane::qt {
namespace {

// Where a key moves the focus cell from `index` (the same cell at an
// edge); -1 for a key that does not move it.
int Target(int index, int key, Qt::KeyboardModifiers modifiers) {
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

BoardKeys::BoardKeys(const Boards& cells, QObject* parent) : QObject(parent), cells_(cells) {
    for (const auto& board : cells_) {
        for (CellWidget* cell : board) cell->installEventFilter(this);
    }
    for (int board = 0; board < 2; ++board) cells_[board][current_[board]]->setFocusPolicy(Qt::TabFocus);
}

int BoardKeys::BoardOf(const CellWidget* cell) const {
    return cells_[0][cell->Index()] == cell ? 0 : 1;
}

int BoardKeys::FocusedBoard() const {
    const auto* focused = qobject_cast<const CellWidget*>(cells_[0][0]->window()->focusWidget());
    if (focused == nullptr) return -1;
    const int board = BoardOf(focused);
    return cells_[board][focused->Index()] == focused ? board : -1;
}

void BoardKeys::Follow(int boardInPlay) {
    if (boardInPlay == boardInPlay_) return;
    boardInPlay_ = boardInPlay;
    const int focused = FocusedBoard();
    if (boardInPlay < 0 || focused < 0 || focused == boardInPlay) return;
    cells_[boardInPlay][current_[boardInPlay]]->setFocus(Qt::OtherFocusReason);
}


// The new focus cell becomes the board's Tab stop before it takes the
// focus, the old one stops being one after.
void BoardKeys::MoveTo(int board, int index) {
    CellWidget* old = cells_[board][current_[board]];
    CellWidget* next = cells_[board][index];
    current_[board] = index;
    next->setFocusPolicy(Qt::TabFocus);
    if (old->hasFocus()) next->setFocus(Qt::OtherFocusReason);
    if (old != next) old->setFocusPolicy(Qt::NoFocus);
}

bool BoardKeys::eventFilter(QObject* watched, QEvent* event) {
    auto* cell = qobject_cast<CellWidget*>(watched);
    if (cell == nullptr) return false;  // a cell being destroyed
    switch (event->type()) {
        case QEvent::FocusIn: {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                reason == Qt::ShortcutFocusReason) {
                keyboardUsed_ = true;
            }
            // Focus given from elsewhere (assistive technology) moves the
            // board's focus cell there.
            const int board = BoardOf(cell);
            if (current_[board] != cell->Index()) MoveTo(board, cell->Index());
            cell->SetFocusFrame(keyboardUsed_);
            return false;
        }
        case QEvent::FocusOut: cell->SetFocusFrame(false); return false;
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return ||
                key->key() == Qt::Key_Enter) {
                keyboardUsed_ = true;
                cell->SetFocusFrame(true);
                if (!key->isAutoRepeat()) cell->Release();
                return true;
            }
            const int target = Target(cell->Index(), key->key(), key->modifiers());
            if (target < 0) return false;
            keyboardUsed_ = true;
            cell->SetFocusFrame(true);
            MoveTo(BoardOf(cell), target);
            return true;
        }
        default: return false;
    }
}

}  // namespace vorlane::qt
