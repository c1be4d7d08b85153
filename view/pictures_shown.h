// Which pictures a window shows, read from its model: those a front end
// needs before it can draw the window.
#pragma once

#include <vector>

#include "view/pictures.h"
#include "view/window_model.h"

namespace vorlane {

// Each picture that the boards' backgrounds, their cells or a visible ship
// picture of `w` shows, once, in the order of Picture.
std::vector<Picture> PicturesShown(const WindowModel& w);

}  // namespace vorlane
