// The fonts of the window's design and the free faces that stand in for
// them.
#pragma once

#include <QFont>

#include "view/layout.h"

namespace vorlane::qt {

// The installed face that replaces a face of the design.
QString FreeFace(const char* designFace);

// The font of the design at its size on a 96-dpi screen, in logical pixels,
// so text keeps its place in the layout at any screen density; for content
// drawn at scale k/24 (layout::FitScale), that size times k/24.
QFont FontOf(const layout::Font& font, int scale = layout::kFullScale);

// Measures each font the window's layout names, once: the first text
// measured makes fontconfig read the system's font settings and Qt list the
// installed fonts, and each new face and size is matched against them. Done
// before the window is built, this can run while something else is read
// (the faces stay in this thread's font cache).
void PrepareWindowFonts();

}  // namespace vorlane::qt
