#include "ui/qt/cell_widget.h"

#include <QMouseEvent>

namespace vorlane::qt {

CellWidget::CellWidget(int index, QWidget* parent) : QLabel(parent), index_(index) {
    setScaledContents(true);
}

// Taking the press makes the release come to this cell, as the cell the
// button went down on.
void CellWidget::mousePressEvent(QMouseEvent* event) { event->accept(); }

void CellWidget::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    emit released(index_);
}

}  // namespace vorlane::qt
