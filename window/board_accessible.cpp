/*
 * Exposes each BoardWidget to Qt accessibility as a grouping with kCells button children. A
 * factory hands Qt a BoardAccessible for every BoardWidget. That interface creates a
 * CellAccessible for a cell the first time it is asked, registers it with QAccessible, and keeps
 * the id in cells_ so the same object comes back and is deleted with the board's interface. Each
 * cell reads its words, rectangle and focus from the board. Its press action calls the board's
 * Release, and its setFocus action moves the board's focus cell and gives the board keyboard
 * focus.
 */
#include "window/board_accessible.h"

#include <array>

#include <QAccessibleWidget>
#include <QPointer>

#include "window/board_widget.h"

namespace vorlane::qt {
namespace {

// A cell: no widget of its own, so its interface keeps the board and the
// index.
class CellAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // board_ is a QPointer, which turns null once the widget is destroyed. isValid reports that.
    CellAccessible(BoardWidget* board, int index) : board_(board), index_(index) {}

    bool isValid() const override { return !board_.isNull(); }
    QObject* object() const override { return nullptr; }
    // The window and the parent both come from the board's own accessible interface.
    QWindow* window() const override { return Board()->window(); }
    QAccessibleInterface* parent() const override { return Board(); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        const CellWords& words = board_->Words(index_);
        switch (t) {
            case QAccessible::Name: return words.Name;
            case QAccessible::Description: return words.Description;
            default: return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const QRect cell = board_->CellRect(index_);
        // CellRect is in board coordinates. Only its top-left corner is mapped to screen
        // coordinates, because the size is the same in both.
        return {board_->mapToGlobal(cell.topLeft()), cell.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    // The board's focus cell is its Tab stop.
    QAccessible::State state() const override {
        QAccessible::State state;
        // Only the board's focus cell is focusable, and it counts as focused only while the board
        // holds keyboard focus.
        state.focusable = index_ == board_->FocusCell();
        state.focused = state.focusable && board_->hasFocus();
        state.invisible = !board_->isVisible();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // Only the action interface is offered. Any other interface type gets nullptr.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override {
        // Press is always listed. setFocus is listed only for the current focus cell.
        QStringList names{pressAction()};
        if (state().focusable) names << setFocusAction();
        return names;
    }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            // Release rather than a click, matching a mouse release on the cell.
            board_->Release(index_);
        } else if (action == setFocusAction()) {
            board_->SetFocusCell(index_);
            board_->setFocus(Qt::OtherFocusReason);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QAccessibleInterface* Board() const { return QAccessible::queryAccessibleInterface(board_.data()); }

    QPointer<BoardWidget> board_;
    int index_;
};

class BoardAccessible : public QAccessibleWidget {
public:
    explicit BoardAccessible(BoardWidget* board) : QAccessibleWidget(board, QAccessible::Grouping) {}
    // An id of 0 marks a cell whose interface was never made, so only registered interfaces are
    // deleted.
    ~BoardAccessible() override {
        for (const QAccessible::Id id : cells_) {
            if (id != 0) QAccessible::deleteAccessibleInterface(id);
        }
    }

    int childCount() const override { return kCells; }
    // Each cell's interface is made when first asked for and kept, so
    // assistive technology finds the same object again.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= kCells) return nullptr;
        // cells_ is mutable because child() is const yet fills the cache.
        QAccessible::Id& id = cells_[static_cast<std::size_t>(index)];
        if (id == 0) id = QAccessible::registerAccessibleInterface(new CellAccessible(Board(), index));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < kCells; ++i) {
            const QAccessible::Id id = cells_[static_cast<std::size_t>(i)];
            if (id != 0 && QAccessible::accessibleInterface(id) == child) return i;
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The point arrives in screen coordinates and is mapped into the board's coordinates. Any
        // index CellAt returns outside 0..kCells-1 makes child() return nullptr.
        return child(Board()->CellAt(Board()->mapFromGlobal(QPoint(x, y))));
    }
    QAccessibleInterface* focusChild() const override {
        // Without keyboard focus on the board, no cell is reported as focused.
        return Board()->hasFocus() ? child(Board()->FocusCell()) : nullptr;
    }
    // The focus lies on a cell, not on the board around it.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.focused = false;
        return state;
    }

private:
    BoardWidget* Board() const { return static_cast<BoardWidget*>(widget()); }

    mutable std::array<QAccessible::Id, kCells> cells_{};
};

QAccessibleInterface* BoardAccessibleFactory(const QString& className, QObject* object) {
    auto* board = qobject_cast<BoardWidget*>(object);
    // Answers only when called with BoardWidget's own class name for an object that casts to
    // BoardWidget. Otherwise it returns nullptr and leaves the request to other factories.
    if (board == nullptr || className != QLatin1String(BoardWidget::staticMetaObject.className())) return nullptr;
    return new BoardAccessible(board);
}

}  // namespace

void InstallBoardAccessibleFactory() {
    // The static initialiser installs the factory on the first call only, so later calls add no
    // duplicate factory.
    static const bool installed = (QAccessible::installFactory(BoardAccessibleFactory), true);
    (void)installed;
}

}  // namespace vorlane::qt
