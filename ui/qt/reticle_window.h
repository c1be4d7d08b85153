// frmTarget: the light-green ring that floats over board 1 and marks the
// cell the computer aimed at. A frameless window owned by the main window,
// so it stays in front of it, cut to a ring whose hole lets clicks through
// to the cell below.
#pragma once

#include <QWidget>

namespace vorlane::qt {

class ReticleWindow : public QWidget {
    Q_OBJECT
public:
    explicit ReticleWindow(QWidget* owner);

    // Moves the ring so that its centre lies on `centre` (screen
    // coordinates, logical pixels).
    void CentreOn(QPoint centre);

    // The ring's shape: the disc minus the hole in its middle.
    static QRegion RingShape(int width, int height, int hole);
};

}  // namespace vorlane::qt
