/*
 * Builds the ring that marks the computer's aim: a light-green, fixed-size widget whose mask is a
 * disc minus a central hole. RingFlags makes it a frameless tool window that takes no focus where
 * windows can be placed, and a plain child of the owner elsewhere. MoveTo maps screen points into
 * the parent only in the child case.
 */
#include "ui/qt/reticle_window.h"

#include <QGuiApplication>

#include "ui/layout.h"

namespace vorlane::qt {
namespace {

Qt::WindowFlags RingFlags() {
    return ReticleWindow::CanPlaceWindows()
               ? Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus
               : Qt::Widget;
}

}  // namespace

ReticleWindow::ReticleWindow(QWidget* owner) : QWidget(owner, RingFlags()) {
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
    // A child widget would appear along with its parent, so it starts hidden, just as the
    // top-level ring stays hidden until shown.
    if (!isWindow()) hide();  // shown when the game shows it, as the window is
}

bool ReticleWindow::CanPlaceWindows() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QRegion ReticleWindow::RingShape(int width, int height, int hole) {
    const QRegion outer(0, 0, width, height, QRegion::Ellipse);
    // The hole is centred: width 40 and hole 10 put it at (15, 15), 10 by 10.
    const QRegion inner(width / 2 - hole / 2, height / 2 - hole / 2, hole, hole, QRegion::Ellipse);
    return outer.subtracted(inner);
}

void ReticleWindow::MoveTo(QPoint topLeft) {
    const QPoint place = isWindow() ? topLeft : parentWidget()->mapFromGlobal(topLeft);
    if (pos() != place) move(place);
}

void ReticleWindow::CentreOn(QPoint centre) { MoveTo(centre - QPoint(width() / 2, height() / 2)); }

}  // namespace vorlane::qt
