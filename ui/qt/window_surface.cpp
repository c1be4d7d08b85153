#include "ui/qt/window_surface.h"

#include <QPainter>

#include "ui/qt/fonts.h"

namespace vorlane::qt {

WindowSurface::WindowSurface(const QPixmap& background, QWidget* parent)
    : QWidget(parent), background_(background) {
    setObjectName("surface");
    setFont(FontOf(layout::kDefaultFont));
}

void WindowSurface::SetPrintedLines(const std::vector<std::string>& lines) {
    if (lines == lines_) return;
    lines_ = lines;
    update();
}

void WindowSurface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Unscaled from the top-left corner: only its top-left part is seen.
    painter.drawPixmap(0, 0, background_);
    if (lines_.empty()) return;
    painter.setPen(Qt::white);
    painter.setFont(font());
    const QFontMetrics metrics(font());
    int baseline = metrics.ascent();
    for (const std::string& line : lines_) {
        painter.drawText(0, baseline, QString::fromStdString(line));
        baseline += metrics.height();
    }
}

}  // namespace vorlane::qt
