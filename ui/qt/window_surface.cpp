/*
 * Paints a background pixmap and, over it, the printed text lines in white, both anchored at the
 * top-left corner. SetPrintedLines and SetScale store a new value only when it differs and then
 * schedule a repaint. SetScale also swaps in the default font sized for that scale, which
 * paintEvent uses for the text.
 */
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

void WindowSurface::SetScale(int scale) {
    if (scale == scale_) return;
    scale_ = scale;
    setFont(FontOf(layout::kDefaultFont, scale));
    update();
}

void WindowSurface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // From the top-left corner, at the content's scale: only its top-left
    // part is seen.
    if (scale_ == layout::kFullScale) {
        painter.drawPixmap(0, 0, background_);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // At scale 18, s is 0.75, so a 640-pixel-wide pixmap is drawn 480 pixels wide.
        const qreal s = static_cast<qreal>(scale_) / layout::kFullScale;
        painter.drawPixmap(QRectF(0, 0, background_.width() * s, background_.height() * s), background_,
                           QRectF(background_.rect()));
    }
    if (lines_.empty()) return;
    painter.setPen(Qt::white);
    painter.setFont(font());
    const QFontMetrics metrics(font());
    // The first baseline sits one ascent down so that the first line's tallest letters start at y
    // 0; each later line is one font height lower.
    int baseline = metrics.ascent();
    for (const std::string& line : lines_) {
        painter.drawText(0, baseline, QString::fromStdString(line));
        baseline += metrics.height();
    }
}

}  // namespace vorlane::qt
