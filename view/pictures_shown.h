// Which pictures a window shows, read from its view: those a front end
// needs before it can draw the window.
#pragma once

#include <vector>

#include "view/pictures.h"
#include "view/window_view.h"

namespace vorlane {

// Each picture that the boards' backgrounds, their cells or a shown ship
// picture of `view` shows, once, in the order of Picture.
std::vector<Picture> PicturesShown(const WindowView& view);

}  // namespace vorlane
