// The colour a cell is shaded with for its chance of holding a ship: a
// sequential scale from a pale yellow (no chance) through orange and rose
// to a deep violet (certain). Its lightness falls steadily with the chance
// while its hue turns, so the order reads from lightness alone, as it does
// for players who do not tell red from green.
#pragma once

#include "view/colour.h"

namespace vorlane {

// `chance` is clamped to 0..1.
Colour OddsColour(double chance);

}  // namespace vorlane
