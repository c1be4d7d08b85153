// The English of every text the game shows, one row per id: the only place
// it is written. The move log, the text front end, the self-check and the
// English window read it as it stands; the window looks each translated
// row up by its key (translations/, Qt Linguist's id-based translation),
// with this English as the translation's source.
#pragma once

#include <array>
#include <string>

#include "game/texts.h"

namespace vorlane {

struct TextRow {
    TextId id;
    const char* key;      // the id the translations know the text by
    const char* english;  // %1, %2 ... stand for the arguments
    const char* note;     // for translators: where the text shows, what to keep; may be empty
    bool translated;      // false: shown as it is in every language (names, drawings, records)
};

const TextRow& TextRowOf(TextId id);
const std::array<TextRow, kTextIdCount>& AllTexts();

// The text in English, its arguments filled in.
std::string English(const Text& text);
// Fills %1, %2 ... of `pattern` with `args`, each one already rendered.
std::string FillPlaceholders(const std::string& pattern, const std::vector<std::string>& args);

}  // namespace vorlane
