#include "ui/qt/reticle_window.h"

#include "ui/layout.h"

namespace vorlane::qt {

ReticleWindow::ReticleWindow(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
    setObjectName("frmTarget");
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(128, 255, 128));
    setPalette(p);
    setAutoFillBackground(true);
    const int size = layout::ToPixels(layout::kReticleSize);
    setFixedSize(size, size);
    setMask(RingShape(size, size, layout::kReticleHolePixels));
}

QRegion ReticleWindow::RingShape(int width, int height, int hole) {
    const QRegion outer(0, 0, width, height, QRegion::Ellipse);
    const QRegion inner(width / 2 - hole / 2, height / 2 - hole / 2, hole, hole, QRegion::Ellipse);
    return outer.subtracted(inner);
}

void ReticleWindow::CentreOn(QPoint centre) {
    const QPoint topLeft = centre - QPoint(width() / 2, height() / 2);
    if (pos() != topLeft) move(topLeft);
}

}  // namespace vorlane::qt
