// The Help menu's two boxes: how to play, and what the program is.
#pragma once

#include <QString>

class QWidget;

namespace vorlane::qt {

QString HowToPlayText();
QString AboutText();  // the version, the licence, where the pictures and sounds come from

// Modal boxes over `parent`.
void ShowHowToPlay(QWidget* parent);
void ShowAbout(QWidget* parent);

}  // namespace vorlane::qt
