/*
 * Measures a text against the room its control gives it and steps a pixel-sized font down one
 * pixel at a time, until the text fits or the floor from kSmallestPoints is reached.
 */
#include "window/text_fit.h"

#include <cmath>

#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace vorlane::qt {
namespace {

// 7 points at 96 dpi is 7 × 96 / 72 = 9.33 pixels, rounded up to 10, so the text never goes below
// it.
int SmallestPixelSize() { return static_cast<int>(std::ceil(kSmallestPoints * 96.0 / 72.0)); }

}  // namespace

double PointsOf(const QFont& font) {
    return font.pixelSize() > 0 ? font.pixelSize() * 72.0 / 96.0 : font.pointSizeF();
}

bool Fits(const QFont& font, const QRect& box, const QString& text, bool wordWrap) {
    const QFontMetrics metrics(font);
    if (!wordWrap) return metrics.horizontalAdvance(text) <= box.width() && metrics.height() <= box.height();
    // A box 1 << 20 pixels tall lets the wrapping depend on the width alone; the height it needs
    // is then compared with the box's.
    const QRect needed = metrics.boundingRect(QRect(0, 0, box.width(), 1 << 20), Qt::TextWordWrap, text);
    return needed.width() <= box.width() && needed.height() <= box.height();
}

QFont FittedFont(const QFont& font, const QRect& box, const QString& text, bool wordWrap) {
    // A font set in points, with no pixel size, comes back unchanged, as only pixel sizes are
    // stepped.
    if (Fits(font, box, text, wordWrap) || font.pixelSize() <= 0) return font;
    QFont smaller = font;
    for (int size = font.pixelSize() - 1; size >= SmallestPixelSize(); --size) {
        smaller.setPixelSize(size);
        if (Fits(smaller, box, text, wordWrap)) return smaller;
    }
    return smaller;
}

QRect TextBox(const QLabel* label) { return label->contentsRect(); }

QRect TextBox(const QRadioButton* button, const QString& text) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    return button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
}

}  // namespace vorlane::qt
