// Texts fit their controls: the window's layout is fixed, and a
// translation longer than its control's design allows is shown in a
// smaller size of the control's font, never below kSmallestPoints. (The
// English texts keep the design's fonts as they are.)
#pragma once

#include <QFont>
#include <QRect>
#include <QString>

namespace vorlane::qt {

inline constexpr double kSmallestPoints = 7.0;

// Whether `text` fits `box` in `font`: on one line, or with `wordWrap` in
// as many lines as the box's height takes, no word wider than the box.
bool Fits(const QFont& font, const QRect& box, const QString& text, bool wordWrap);

// `font` itself if the text fits in it; otherwise the largest smaller
// pixel size in which it fits, down to kSmallestPoints (at 96 dpi, the
// window's design resolution), where it stops even if the text does not.
QFont FittedFont(const QFont& font, const QRect& box, const QString& text, bool wordWrap);

// A font's size in points at 96 dpi (the window's fonts are set in pixels).
double PointsOf(const QFont& font);

}  // namespace vorlane::qt

class QLabel;
class QRadioButton;

namespace vorlane::qt {

// The room a control's text has: a label's inside its border, a radio
// button's beside its indicator.
QRect TextBox(const QLabel* label);
QRect TextBox(const QRadioButton* button, const QString& text);

}  // namespace vorlane::qt
