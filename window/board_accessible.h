// How assistive technology sees a board: a group of a hundred buttons, one
// a cell, with the name and description the window gives each cell; a
// cell's press action is a release of the cell, as a mouse makes it, and
// the board's focus cell is its one focusable button, focused while the
// board holds the keyboard focus.
#pragma once

namespace vorlane::qt {

// Makes Qt ask for this interface for every BoardWidget; once is enough.
void InstallBoardAccessibleFactory();

}  // namespace vorlane::qt
