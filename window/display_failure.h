// What the program says when it has no display to show its window on.
#pragma once

#include <memory>

class QApplication;

namespace vorlane::qt {

// Creates the application. When Qt cannot start its window system (no
// display, an X server or Wayland compositor that cannot be reached, a
// platform plugin that cannot start) the process ends with one line on
// standard error,
//   vorlane: cannot open a display: <why>
// and exit status 2, instead of Qt's abort with a core dump. Where the
// display named does answer (its server takes a connection), or the process
// cannot even open a connection, the failure lies in this process, and the
// line says so, with what ran out where it can tell (memory, open files):
//   vorlane: cannot start the window system on the display :1: <why>
// Qt's messages
// while the application is created are held back: they make <why> on a
// failure and are passed on unchanged when the start succeeds, except
// Qt's note that a platform it tried first (Wayland, on a Wayland session
// without qt6-wayland) has no plugin: falling back to X11 is a normal start.
// `argc` must outlive the application, as for QApplication itself.
std::unique_ptr<QApplication> CreateApplication(int& argc, char** argv);

}  // namespace vorlane::qt
