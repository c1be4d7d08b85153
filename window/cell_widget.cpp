#include "window/cell_widget.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

#include "window/cell_accessible.h"

namespace vorlane::qt {

CellWidget::CellWidget(int index, QWidget* parent) : QLabel(parent), index_(index) {
    static const bool factoryInstalled = (QAccessible::installFactory(CellAccessibleFactory), true);
    (void)factoryInstalled;
    setScaledContents(true);
    setFocusPolicy(Qt::NoFocus);  // the boards' keyboard play hands the focus out
}

void CellWidget::SetFocusFrame(bool shown) {
    if (frame_ == shown) return;
    frame_ = shown;
    update();
}

QColor CellWidget::FrameColour() { return {255, 255, 0}; }
QColor CellWidget::FrameEdgeColour() { return {0, 0, 0}; }

// Taking the press makes the release come to this cell, as the cell the
// button went down on.
void CellWidget::mousePressEvent(QMouseEvent* event) { event->accept(); }

void CellWidget::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    Release();
}

namespace {

// A band of `thickness` pixels along the inside of `r`.
void Band(QPainter& painter, const QRect& r, int thickness, const QColor& colour) {
    painter.fillRect(r.x(), r.y(), r.width(), thickness, colour);
    painter.fillRect(r.x(), r.bottom() - thickness + 1, r.width(), thickness, colour);
    painter.fillRect(r.x(), r.y(), thickness, r.height(), colour);
    painter.fillRect(r.right() - thickness + 1, r.y(), thickness, r.height(), colour);
}

}  // namespace

// The frame lies in the part of the cell no neighbour overlaps (cells are
// set one pixel closer than their size), so it shows on all four sides; the
// picture stays visible inside it.
void CellWidget::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!FocusFrameShown()) return;
    QPainter painter(this);
    const QRect own(0, 0, width() - 1, height() - 1);
    Band(painter, own, 1, FrameEdgeColour());
    Band(painter, own.adjusted(1, 1, -1, -1), 2, FrameColour());
    Band(painter, own.adjusted(3, 3, -3, -3), 1, FrameEdgeColour());
}

}  // namespace vorlane::qt
