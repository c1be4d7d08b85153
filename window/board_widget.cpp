#include "window/board_widget.h"

#include <utility>

#include <QAccessible>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

#include "window/board_accessible.h"

namespace vorlane::qt {
namespace {

// A band of `thickness` pixels along the inside of `r`.
void Band(QPainter& painter, const QRect& r, int thickness, const QColor& colour) {
    painter.fillRect(r.x(), r.y(), r.width(), thickness, colour);
    painter.fillRect(r.x(), r.bottom() - thickness + 1, r.width(), thickness, colour);
    painter.fillRect(r.x(), r.y(), thickness, r.height(), colour);
    painter.fillRect(r.right() - thickness + 1, r.y(), thickness, r.height(), colour);
}

}  // namespace

BoardWidget::BoardWidget(QWidget* parent) : QWidget(parent) {
    InstallBoardAccessibleFactory();
    // The boards' keyboard play hands the focus to a board: a click does
    // not take it.
    setFocusPolicy(Qt::TabFocus);
}

void BoardWidget::SetCellPlaces(const std::array<QRect, kCells>& places) {
    QRect box;
    for (const QRect& place : places) box |= place;
    for (int i = 0; i < kCells; ++i) rects_[i] = places[i].translated(-box.topLeft());
    setGeometry(box);
    update();
}

int BoardWidget::CellAt(QPoint point) const {
    for (int i = kCells - 1; i >= 0; --i) {
        if (rects_[i].contains(point)) return i;
    }
    return -1;
}

QSize BoardWidget::CellDevicePixels() const { return rects_[0].size() * devicePixelRatioF(); }

void BoardWidget::SetCellPicture(int index, const QPixmap& picture) {
    pictures_[static_cast<std::size_t>(index)] = picture;
    update(rects_[static_cast<std::size_t>(index)]);
}

void BoardWidget::SetCellWords(int index, const CellWords& words) {
    CellWords& shown = words_[static_cast<std::size_t>(index)];
    if (words == shown) return;
    const bool named = words.Name != shown.Name;
    const bool described = words.Description != shown.Description;
    shown = words;
    // Assistive technology is told of a new name or description, as it is
    // of a widget's.
    if (named) TellAssistiveTechnology(index, QAccessible::NameChanged);
    if (described) TellAssistiveTechnology(index, QAccessible::DescriptionChanged);
}

void BoardWidget::SetOverlay(Overlay overlay) {
    overlay_ = std::move(overlay);
    update();
}

void BoardWidget::SetFocusCell(int index) {
    if (index == focusCell_) return;
    update(rects_[focusCell_]);
    focusCell_ = index;
    update(rects_[focusCell_]);
    keysMovedLast_ = true;
    Repoint();
    if (hasFocus()) TellAssistiveTechnology(index, QAccessible::Focus);
}

void BoardWidget::SetFocusFrame(bool shown) {
    if (frame_ == shown) return;
    frame_ = shown;
    if (shown) keysMovedLast_ = true;
    update(rects_[focusCell_]);
    Repoint();
}

void BoardWidget::SetPointerFollowed(bool followed) {
    setMouseTracking(followed);
    if (!followed) pointerCell_ = -1;
    Repoint();
}

int BoardWidget::PointedCell() const {
    const int framed = FocusFrameShown(focusCell_) ? focusCell_ : -1;
    if (keysMovedLast_ && framed >= 0) return framed;
    return pointerCell_ >= 0 ? pointerCell_ : framed;
}

void BoardWidget::Repoint() {
    const int now = PointedCell();
    if (now == pointed_) return;
    pointed_ = now;
    emit pointedCellChanged(now);
}

QColor BoardWidget::FrameColour() { return {255, 255, 0}; }
QColor BoardWidget::FrameEdgeColour() { return {0, 0, 0}; }

void BoardWidget::TellAssistiveTechnology(int index, int what) const {
    // Without assistive technology nothing listens: no interface is made.
    if (!QAccessible::isActive()) return;
    QAccessibleEvent event(const_cast<BoardWidget*>(this), static_cast<QAccessible::Event>(what));
    event.setChild(index);
    QAccessible::updateAccessibility(&event);
}

bool BoardWidget::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    // The tooltip of the cell pointed at, while the pointer stays on it.
    const auto* help = static_cast<QHelpEvent*>(event);
    const int cell = CellAt(help->pos());
    if (cell < 0 || words_[static_cast<std::size_t>(cell)].Tip.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    QToolTip::showText(help->globalPos(), words_[static_cast<std::size_t>(cell)].Tip, this, CellRect(cell));
    return true;
}

// Cells in order, so a later cell lies over the pixel it shares with an
// earlier one; each picture drawn as a label showing it in the cell would
// draw it.
void BoardWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    for (int i = 0; i < kCells; ++i) {
        const QPixmap& picture = pictures_[static_cast<std::size_t>(i)];
        if (picture.isNull() || !event->rect().intersects(rects_[i])) continue;
        style()->drawItemPixmap(&painter, rects_[i], Qt::AlignLeft | Qt::AlignVCenter, picture);
    }
    if (overlay_) overlay_(painter, *this);
    if (!FocusFrameShown(focusCell_)) return;
    // The frame lies in the part of the cell no neighbour overlaps (cells
    // are set one pixel closer than their size), so it shows on all four
    // sides; the picture stays visible inside it.
    const QRect cell = rects_[focusCell_];
    const QRect own(cell.x(), cell.y(), cell.width() - 1, cell.height() - 1);
    Band(painter, own, 1, FrameEdgeColour());
    Band(painter, own.adjusted(1, 1, -1, -1), 2, FrameColour());
    Band(painter, own.adjusted(3, 3, -3, -3), 1, FrameEdgeColour());
}

// The release goes to the cell the button went down on.
void BoardWidget::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (pressedCell_ < 0) pressedCell_ = CellAt(event->position().toPoint());
}

void BoardWidget::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    const int cell = pressedCell_;
    if (event->buttons() == Qt::NoButton) pressedCell_ = -1;
    if (cell < 0) return;
    if (event->button() == Qt::RightButton) {
        emit rightReleased(cell);
    } else {
        Release(cell);
    }
}

void BoardWidget::mouseMoveEvent(QMouseEvent* event) {
    QWidget::mouseMoveEvent(event);
    if (!hasMouseTracking()) return;
    const int cell = CellAt(event->position().toPoint());
    if (cell == pointerCell_) return;
    pointerCell_ = cell;
    keysMovedLast_ = false;
    Repoint();
}

void BoardWidget::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    pointerCell_ = -1;
    Repoint();
}

void BoardWidget::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    Repoint();
}

// Assistive technology hears of the focus cell after the board itself.
void BoardWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    Repoint();
    if (QAccessible::isActive()) {
        QMetaObject::invokeMethod(
            this, [this] { if (hasFocus()) TellAssistiveTechnology(focusCell_, QAccessible::Focus); },
            Qt::QueuedConnection);
    }
}

}  // namespace vorlane::qt
