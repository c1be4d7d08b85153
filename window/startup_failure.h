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

// From now on, memory that runs out where nothing can go on without it (Qt
// and the standard library say so by throwing std::bad_alloc, and nothing
// catches it) ends the program with one line on standard error,
//   vorlane: cannot go on: out of memory
// and exit status 2, instead of an abort. Any other exception nothing
// catches still aborts, as a fault of the program.
void EndOnOutOfMemory();

}  // namespace vorlane::qt
