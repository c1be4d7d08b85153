// The main window's client area: the background picture and the text the
// diagnostic prints write on it, both under the window's controls.
#pragma once

#include <string>
#include <vector>

#include <QPixmap>
#include <QWidget>

#include "view/layout.h"

namespace vorlane::qt {

class PictureTable;

class WindowSurface : public QWidget {
    Q_OBJECT
public:
    // Paints the background of `pictures` (which must outlive the surface)
    // from its top-left corner, drawn for the screen's device pixel ratio.
    WindowSurface(const PictureTable& pictures, QWidget* parent);

    // The content's scale (layout::FitScale): the background is drawn at
    // it and the printed lines in the window's font at it.
    void SetScale(int scale);

    // The printed lines, top line first; repaints when they change.
    void SetPrintedLines(const std::vector<std::string>& lines);
    const std::vector<std::string>& PrintedLines() const { return lines_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const PictureTable& pictures_;
    QPixmap background_;  // for background_.devicePixelRatio()
    int scale_ = layout::kFullScale;
    std::vector<std::string> lines_;
};

}  // namespace vorlane::qt
