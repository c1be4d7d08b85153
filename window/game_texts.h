// The game's texts in the player's language: each text is looked up by its
// id (qtTrId, the key of its row in view/texts.cpp) among the loaded
// translations; a text meant to stay as it is, or one with no translation
// loaded (English), shows its English. The arguments are shown in their
// turn and fill the placeholders.
#pragma once

#include <QString>

#include "game/texts.h"

namespace vorlane::qt {

QString Shown(const Text& text);
QString Shown(TextId id);

}  // namespace vorlane::qt
