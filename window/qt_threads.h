// The threads Qt itself needs for the window, made sure of before the window
// is built. Where a process or memory limit keeps a thread from being
// created, Qt 6 does not fail: it waits for ever for the work it handed to
// the thread that never started.
#pragma once

#include <string>

namespace vorlane::qt {

// Qt's raster painting hands the parts of a large picture to Qt's global
// thread pool and waits until all are drawn. A part handed to a pool thread
// that could not be created is never drawn: the window stays black and
// ignores every event, and the program's end waits for the pool too. So
// the pool's one thread is started here, first thing, and kept for the
// whole run, and the pool is held to it: it never creates another. False,
// with the reason, when not even that one can be created; the process must
// then end at once (std::_Exit), as the pool would hold its normal end.
bool KeepPaintingThread(std::string& error);

// Whether a thread can be created now (one is started and joined). Qt's
// D-Bus connection, which the menu bar and the accessibility bridge use
// while the window is built, starts a thread of its own and waits for ever
// on one that did not start. False, with the reason, when none can be.
bool CanCreateThread(std::string& error);

}  // namespace vorlane::qt
