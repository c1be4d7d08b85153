// frmTarget: the light-green ring that floats over board 1 and marks the
// cell the computer aimed at, cut to a ring whose hole lets clicks through
// to the cell below.
//
// Where the window system lets a program place its own windows (X11), the
// ring is a frameless window owned by the main window, so it stays in front
// of it. Where it does not (Wayland: a client cannot place a top-level
// window, and a window's mask only shapes its input), the ring is an
// overlay drawn over the main window's own controls, cut by the same mask.
// Both look and behave the same: the same size, colour, hole, places and
// times; callers give places in screen coordinates either way.
#pragma once

#include <QWidget>

namespace vorlane::qt {

class ReticleWindow : public QWidget {
    Q_OBJECT
public:
    explicit ReticleWindow(QWidget* owner);

    // Whether the platform lets the program place top-level windows.
    static bool CanPlaceWindows();

    // Moves the ring so that its top-left corner, or its centre, lies on a
    // point (screen coordinates, logical pixels).
    void MoveTo(QPoint topLeft);
    void CentreOn(QPoint centre);

    // The ring's shape: the disc minus the hole in its middle.
    static QRegion RingShape(int width, int height, int hole);
};

}  // namespace vorlane::qt
