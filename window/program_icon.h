// The program's icon, from 16 to 256 pixels: the 16-colour 16 and 32 px
// pictures, and from 48 px up the desktop theme's, all built into the
// program.
#pragma once

#include <QIcon>

namespace vorlane::qt {

// Its pictures are read each time one is asked for and not kept: the
// window system takes them once for each window, and the icon is drawn by
// the desktop, not by the program.
QIcon ProgramIcon();

}  // namespace vorlane::qt
