// The aim ring: the light-green ring that floats over board 1 and marks the
// cell the computer aimed at, cut to a ring whose hole lets clicks through
// to the cell below.
//
// Where the window system lets a program place its own windows (X11), the
// ring is a frameless window owned by the main window, so it stays in front
// of it. Where it does not (Wayland: a client cannot place a top-level
// window, and a window's mask only shapes its input), the ring is an
// overlay drawn over the main window's own controls, cut by the same shape.
// Both look and behave the same: the same size, colour, hole, places and
// times; callers give places in screen coordinates either way.
//
// On X11 the ring is a window the window manager manages, so that it is
// stacked with its owner, never above other programs' windows, but it asks
// to be left out of taskbars, pagers and window switchers, never takes the
// focus, and is hidden while its owner is minimized, shaded or on another
// workspace. Its edge is cut in device pixels at any scale factor.
#pragma once

#include <QWidget>

namespace vorlane::qt {

namespace x11 {
class WindowView;
}

class ReticleWindow : public QWidget {
    Q_OBJECT
public:
    explicit ReticleWindow(QWidget* owner);

    // Whether the platform lets the program place top-level windows.
    static bool CanPlaceWindows();

    // The content's scale (layout::FitScale): the ring keeps its size and
    // its hole in proportion to the cells. Full size at first.
    void SetScale(int scale);

    // Moves the ring so that its top-left corner, or its centre, lies on a
    // point (screen coordinates, logical pixels).
    void MoveTo(QPoint topLeft);
    void CentreOn(QPoint centre);

    // Whether the game shows the ring. It is on the screen while its owner
    // is too: not while the owner is hidden, minimized, shaded or on another
    // workspace, and again when it comes back.
    void SetShown(bool shown);

    // The ring's shape: the disc minus the hole in its middle.
    static QRegion RingShape(int width, int height, int hole);
    // The shape in logical pixels, and in the pixels of a device with
    // `ratio` device pixels to a logical one.
    QRegion Shape() const { return DeviceShape(1.0); }
    QRegion DeviceShape(qreal ratio) const;

    void setVisible(bool visible) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Follow();
    bool OwnerOnView() const;
    void SizeToScale();  // its size and shape for scale_
    void CutToShape();

    QWidget* owner_;
    x11::WindowView* ownerView_ = nullptr;
    bool shown_ = false;
    int scale_;
};

}  // namespace vorlane::qt
