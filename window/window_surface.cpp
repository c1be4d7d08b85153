#include "window/window_surface.h"

#include <QPainter>

#include "window/fonts.h"
#include "window/picture_table.h"

namespace vorlane::qt {

WindowSurface::WindowSurface(const PictureTable& pictures, QWidget* parent)
    : QWidget(parent), pictures_(pictures) {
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
    // The background is made again only when the window comes to a screen
    // of another device pixel ratio.
    const qreal ratio = devicePixelRatioF();
    if (background_.isNull() || background_.devicePixelRatio() != ratio) {
        background_ = pictures_.BackgroundFor(ratio);
    }
    QPainter painter(this);
    // One picture pixel on each device pixel from the top-left corner, at
    // the content's scale: only its top-left part is seen.
    if (scale_ == layout::kFullScale) {
        painter.drawPixmap(0, 0, background_);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const qreal s = static_cast<qreal>(scale_) / layout::kFullScale;
        painter.drawPixmap(QRectF(QPointF(0, 0), background_.deviceIndependentSize() * s), background_,
                           QRectF(background_.rect()));
    }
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
