#include "window/reticle_window.h"

#include <cmath>

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QWindow>

#include "view/layout.h"
#include "window/x11_desktop.h"

namespace vorlane::qt {
namespace {

Qt::WindowFlags RingFlags() {
    return ReticleWindow::CanPlaceWindows()
               ? Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus
               : Qt::Widget;
}

int DevicePixels(int logical, qreal ratio) { return static_cast<int>(std::lround(logical * ratio)); }

// The logical pixels a shape in device pixels touches.
QRegion LogicalCover(const QRegion& device, qreal ratio) {
    QRegion cover;
    for (const QRect& r : device) {
        const int left = static_cast<int>(std::floor(r.left() / ratio));
        const int top = static_cast<int>(std::floor(r.top() / ratio));
        const int right = static_cast<int>(std::ceil((r.right() + 1) / ratio));
        const int bottom = static_cast<int>(std::ceil((r.bottom() + 1) / ratio));
        cover += QRect(left, top, right - left, bottom - top);
    }
    return cover;
}

}  // namespace

ReticleWindow::ReticleWindow(QWidget* owner)
    : QWidget(owner, RingFlags()), owner_(owner), scale_(layout::kFullScale) {
    setObjectName("aimRing");
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(128, 255, 128));
    setPalette(p);
    SizeToScale();
    owner_->installEventFilter(this);
    if (!isWindow()) hide();  // shown when the game shows it, as the window is
}

bool ReticleWindow::CanPlaceWindows() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QRegion ReticleWindow::RingShape(int width, int height, int hole) {
    const QRegion outer(0, 0, width, height, QRegion::Ellipse);
    const QRegion inner(width / 2 - hole / 2, height / 2 - hole / 2, hole, hole, QRegion::Ellipse);
    return outer.subtracted(inner);
}

void ReticleWindow::SetScale(int scale) {
    if (scale == scale_) return;
    scale_ = scale;
    SizeToScale();
    update();
}

void ReticleWindow::SizeToScale() {
    const int size = layout::ScaledPixels(layout::kAimRingSize, scale_);
    setFixedSize(size, size);
    CutToShape();
}

// The disc and its hole traced in device pixels; the hole keeps the parity
// of the disc, so it stays centred.
QRegion ReticleWindow::DeviceShape(qreal ratio) const {
    const qreal holeRatio = ratio * scale_ / layout::kFullScale;
    const int hole = 2 * DevicePixels(layout::kAimRingHolePixels, holeRatio / 2);
    return RingShape(DevicePixels(width(), ratio), DevicePixels(height(), ratio), hole);
}

void ReticleWindow::MoveTo(QPoint topLeft) {
    const QPoint place = isWindow() ? topLeft : parentWidget()->mapFromGlobal(topLeft);
    if (pos() != place) move(place);
}

void ReticleWindow::CentreOn(QPoint centre) { MoveTo(centre - QPoint(width() / 2, height() / 2)); }

void ReticleWindow::SetShown(bool shown) {
    shown_ = shown;
    Follow();
}

bool ReticleWindow::OwnerOnView() const {
    return owner_->isVisible() && !owner_->isMinimized() && (ownerView_ == nullptr || ownerView_->OnView());
}

void ReticleWindow::Follow() {
    const bool visible = shown_ && OwnerOnView();
    if (isVisible() == visible) return;
    setVisible(visible);
    if (visible) raise();
}

void ReticleWindow::setVisible(bool visible) {
    const bool x11Window = isWindow() && x11::Available();
    if (visible && x11Window) {
        winId();  // the native window, to write its states before it is mapped
        x11::KeepOutOfLists(this, false);
        if (ownerView_ == nullptr) {
            ownerView_ = new x11::WindowView(owner_, this);
            connect(ownerView_, &x11::WindowView::changed, this, &ReticleWindow::Follow);
        }
    }
    QWidget::setVisible(visible);
    if (visible) CutToShape();
}

bool ReticleWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == owner_) {
        switch (event->type()) {
            case QEvent::Show:
            case QEvent::Hide:
            case QEvent::WindowStateChange: Follow(); break;
            default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Where the ring is a window of its own on X11, the server cuts it to its
// shape in the window's device pixels; elsewhere the mask shapes what it
// takes of the pointer (in logical pixels, the pixels it touches) and the
// painting traces the shape in device pixels.
void ReticleWindow::CutToShape() {
    const qreal ratio = devicePixelRatioF();
    if (isWindow() && x11::Available()) {
        if (testAttribute(Qt::WA_WState_Created)) x11::SetShape(this, DeviceShape(ratio));
    } else {
        const QRegion cover = LogicalCover(DeviceShape(ratio), ratio);
        if (mask() != cover) setMask(cover);
    }
}

void ReticleWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor colour = palette().color(QPalette::Window);
    const qreal ratio = painter.device()->devicePixelRatioF();
    painter.scale(1 / ratio, 1 / ratio);
    for (const QRect& r : DeviceShape(ratio)) painter.fillRect(r, colour);
}

}  // namespace vorlane::qt
