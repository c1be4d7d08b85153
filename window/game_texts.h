// The texts of the rules core in the player's language. The core writes
// its texts in English into the window model (the move log, the grid print
// and the self-check read them as they are); the window translates each
// one when it shows it, with the English text as the source text of the
// translation.
#pragma once

#include <string>
#include <vector>

#include <QString>

namespace vorlane::qt {

// The translation context of the core's texts in the .ts files.
inline constexpr const char* kGameTextContext = "GameText";

// The text to show for a text of the core: its translation, or the text
// itself where none is loaded (English) or none is meant ("P1", "VORLANE").
// Captions made of a fixed part and a number or a level ("Wins: 3",
// "P2 (Hard)") are translated as their pattern ("Wins: %1").
QString Shown(const std::string& english);

// The entry of TranslatedGameTexts() that `english` is shown by: the text
// itself or its pattern; nullptr for a text shown as it is.
const char* SourceOf(const std::string& english);

// Every text and pattern of the core that the window translates, in
// English; the tests check that each language has them all.
const std::vector<const char*>& TranslatedGameTexts();

}  // namespace vorlane::qt
