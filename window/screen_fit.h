// Fits a window of fixed size to the screen it is on: when the screen's
// available area (less its panels) cannot hold the window and its frame,
// the window's content is laid out at the largest smaller scale that fits
// (layout::FitScale: one whose cells' pitch is a whole number of the
// screen's device pixels, and no smaller than text stays readable), and at
// full size again as soon as the area can hold it; the whole window, frame
// included, is kept on that area (its top-left corner, where the window is
// larger than the area at the smallest scale). It follows
// the window's frame (known once the window manager has framed it), the
// screen the window goes to and the changes of that screen's area.
#pragma once

#include <functional>

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QObject>

class QScreen;
class QWidget;

namespace vorlane::qt {

// The frame a window manager is likely to give a window before it is
// shown, when nothing better is known.
inline constexpr QMargins kLikelyFrame(4, 28, 4, 4);

// Where a window whose frame is `outer` goes so that the whole frame lies
// on `area` (its top-left corner on it, where it is larger): the frame's
// new top-left corner, which is the window's position.
QPoint KeptOnArea(const QRect& outer, const QRect& area);

class ScreenFit : public QObject {
    Q_OBJECT
public:
    // `layOut` lays the window's content out at a scale; `fixedHeight` is
    // the height of what keeps its size beside the content (a menu bar, at
    // full size).
    ScreenFit(QWidget* window, int fixedHeight, std::function<void(int scale)> layOut);

    // Before the window is first shown: fitted to the screen with the
    // frame a window manager is likely to give it, centred, and kept on it.
    void PlaceCentred();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fit();
    void KeepOnScreen();
    QMargins Frame() const;
    const QScreen* Screen() const;
    void Follow();

    QWidget* window_;
    int fixedHeight_;
    std::function<void(int)> layOut_;
    int scale_;
    QMargins frameUsed_;
    QScreen* followed_ = nullptr;
    bool screenWatched_ = false;
};

}  // namespace vorlane::qt
