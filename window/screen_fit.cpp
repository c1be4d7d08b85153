#include "window/screen_fit.h"

#include <algorithm>

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "view/layout.h"

namespace vorlane::qt {

QPoint KeptOnArea(const QRect& outer, const QRect& area) {
    return {std::max(area.left(), std::min(outer.left(), area.right() + 1 - outer.width())),
            std::max(area.top(), std::min(outer.top(), area.bottom() + 1 - outer.height()))};
}

ScreenFit::ScreenFit(QWidget* window, int fixedHeight, std::function<void(int)> layOut)
    : QObject(window), window_(window), fixedHeight_(fixedHeight), layOut_(std::move(layOut)),
      scale_(layout::kFullScale), frameUsed_(kLikelyFrame) {
    window_->installEventFilter(this);
}

void ScreenFit::PlaceCentred() {
    const QScreen* screen = Screen();
    if (screen == nullptr) return;
    Fit();
    window_->move(screen->availableGeometry().center() - QPoint(window_->width() / 2, window_->height() / 2));
    KeepOnScreen();
}

const QScreen* ScreenFit::Screen() const {
    const QWindow* handle = window_->windowHandle();
    return handle != nullptr ? handle->screen() : QGuiApplication::primaryScreen();
}

void ScreenFit::Fit() {
    const QScreen* screen = Screen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    frameUsed_ = Frame();
    // The cells' pitch a whole number of the screen's own pixels, so that
    // every grid line is drawn alike at a fractional scale factor too.
    const int scale = layout::FitScale(area.width(), area.height(), frameUsed_.left() + frameUsed_.right(),
                                       frameUsed_.top() + frameUsed_.bottom() + fixedHeight_,
                                       screen->devicePixelRatio());
    if (scale == scale_) return;
    scale_ = scale;
    layOut_(scale);
    window_->adjustSize();
}

void ScreenFit::KeepOnScreen() {
    const QScreen* screen = Screen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    const QRect outer(window_->pos(), window_->size().grownBy(Frame()));  // pos() is the frame's
    const QPoint place = KeptOnArea(outer, area);
    if (place != outer.topLeft()) window_->move(place);
}

// As the window manager drew it once the window is on the screen; until
// then, the one fitted to last.
QMargins ScreenFit::Frame() const {
    const QWindow* handle = window_->windowHandle();
    return handle != nullptr && handle->isExposed() ? handle->frameMargins() : frameUsed_;
}

void ScreenFit::Follow() {
    QWindow* handle = window_->windowHandle();
    if (handle == nullptr) return;
    if (!screenWatched_) {
        screenWatched_ = true;
        connect(handle, &QWindow::screenChanged, this, &ScreenFit::Follow);
        handle->installEventFilter(this);
    }
    QScreen* screen = handle->screen();
    if (screen != followed_) {
        if (followed_ != nullptr) disconnect(followed_, nullptr, this, nullptr);
        followed_ = screen;
        if (screen != nullptr) {
            connect(screen, &QScreen::availableGeometryChanged, this, [this] {
                Fit();
                KeepOnScreen();
            });
        }
    } else if (Frame() == frameUsed_) {
        return;  // a move by the player or the program: nothing to fit
    }
    Fit();
    KeepOnScreen();
}

// A window manager frames a window, and moves it by its frame, when it is
// shown: its frame is known once the window is exposed.
bool ScreenFit::eventFilter(QObject* watched, QEvent* event) {
    const bool moved = watched == window_ && (event->type() == QEvent::Move || event->type() == QEvent::Show);
    const bool exposed = watched == window_->windowHandle() && event->type() == QEvent::Expose;
    if (moved || exposed) Follow();
    return QObject::eventFilter(watched, event);
}

}  // namespace vorlane::qt
