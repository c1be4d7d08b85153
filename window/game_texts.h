// The game's texts in the player's language: each text id's row
// (view/texts.h) is looked up among the loaded translations; a text meant to
// stay as it is, or one with no translation loaded (English), shows its
// English.
#pragma once

#include <QString>

#include "game/texts.h"

namespace vorlane::qt {

// The translation context of the game's texts in the .ts files.
inline constexpr const char* kGameTextContext = "GameText";

QString Shown(const Text& text);
QString Shown(TextId id);

}  // namespace vorlane::qt
