/*
 * Builds the overlays a BoardWidget runs while painting, between its cell pictures and its focus
 * frame. Each function copies its view (a placement preview or the odds) into a lambda. The board
 * then calls that lambda with its painter and itself, so every box is measured with CellRect in
 * the board's own pixels. Both lambdas save the painter before drawing and restore it after, so
 * the pens, brushes and hints they set do not reach the frame drawn after them.
 */
#include "window/board_aids.h"

#include <algorithm>

#include <QPainter>
#include <QPen>

namespace vorlane::qt {
namespace {

// The box around `cells`, in the board's pixels.
QRect Around(const BoardWidget& board, const std::vector<int>& cells) {
    QRect box;
    // QRect's union skips an empty rectangle, so the box starts from the first cell and grows to
    // cover each later one.
    for (const int i : cells) box |= board.CellRect(i);
    return box;
}

}  // namespace

QColor PreviewFitsColour() { return {255, 255, 255}; }
QColor PreviewRefusedColour() { return {255, 48, 48}; }

BoardWidget::Overlay PreviewOverlay(const PlacementPreview& preview) {
    return [preview](QPainter& painter, const BoardWidget& board) {
        const QRect box = Around(board, preview.cells);
        // Three pixels at full size, at least one in a window drawn smaller.
        const int width = std::max(1, board.CellRect(0).width() / 8);
        // The pen is centred on the rectangle's edge, so an inset of half its width keeps the
        // stroke inside the box: width 3 insets 1 pixel at top and left and 2 at bottom and right.
        const QRect band = box.adjusted(width / 2, width / 2, -(width + 1) / 2, -(width + 1) / 2);
        painter.save();
        if (preview.fit == ShipFit::Fits) {
            painter.setPen(QPen(PreviewFitsColour(), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        } else {
            QColor hatch = PreviewRefusedColour();
            hatch.setAlpha(150);
            // The hatch covers the whole box at alpha 150, so the cells under a refused placement
            // stay visible through it.
            painter.fillRect(box, QBrush(hatch, Qt::BDiagPattern));
            painter.setPen(QPen(PreviewRefusedColour(), width, Qt::DashLine, Qt::FlatCap, Qt::MiterJoin));
        }
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(band);
        painter.restore();
    };
}

BoardWidget::Overlay OddsOverlay(const OddsShading& odds) {
    return [odds](QPainter& painter, const BoardWidget& board) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < kCells; ++i) {
            const std::optional<CellOdds>& cell = odds.cells[static_cast<std::size_t>(i)];
            if (!cell) continue;
            // Inside the grid lines, which stay in view around it.
            const QRect place = board.CellRect(i);
            const QRect inside = place.adjusted(1, 1, -1, -1);
            painter.fillRect(inside, QColor(cell->shade.r, cell->shade.g, cell->shade.b));
            if (!cell->mostLikely) continue;
            // The ring's radius is a quarter of the inner width, and its pen a third of that but
            // at least 1: an inner width of 22 gives radius 5.5 and a pen of about 1.8.
            const qreal ring = inside.width() / 4.0;
            painter.setPen(QPen(Qt::white, std::max(1.0, ring / 3)));
            painter.setBrush(Qt::black);
            painter.drawEllipse(QRectF(inside).center(), ring, ring);
        }
        painter.restore();
    };
}

}  // namespace vorlane::qt
