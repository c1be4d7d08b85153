// The fonts of the window's design and the free faces that stand in for
// them.
#pragma once

#include <QFont>

#include "ui/layout.h"

namespace vorlane::qt {

// The installed face that replaces a face of the design.
QString FreeFace(const char* designFace);

// The font of the design at its size on a 96-dpi screen, in logical pixels,
// so text keeps its place in the layout at any screen density.
QFont FontOf(const layout::Font& font);

}  // namespace vorlane::qt
