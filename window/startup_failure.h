// A failure at start-up that the program cannot go on from.
#pragma once

#include <QString>

namespace vorlane::qt {

// Writes `line` to standard error and, if `showBox`, shows it in a
// critical message box and waits for the player to close it.
void ReportStartupFailure(const QString& line, bool showBox);

// Whether a message box can be seen: not on the offscreen or minimal
// platforms, where nobody could close it.
bool CanShowMessageBoxes();

}  // namespace vorlane::qt
