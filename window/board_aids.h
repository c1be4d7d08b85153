// The aids drawn over a board: the placement preview over the human's, the
// odds over the computer's, each an overlay of the board widget, drawn in
// the board's own pixels from the view.
#pragma once

#include <QColor>

#include "view/odds_shading.h"
#include "view/placement_preview.h"
#include "window/board_widget.h"

namespace vorlane::qt {

// The outline around the cells a click would take. Where the ship fits it
// is a solid band; where it would be refused (leaving the board, crossing a
// ship) a dashed band over cells hatched across, in another colour, so
// that shape and colour both tell them apart.
BoardWidget::Overlay PreviewOverlay(const PlacementPreview& preview);
QColor PreviewFitsColour();
QColor PreviewRefusedColour();

// Each shaded cell filled with its odds' colour inside its grid lines, and
// the most likely ones marked with a ring in the middle.
BoardWidget::Overlay OddsOverlay(const OddsShading& odds);

}  // namespace vorlane::qt
