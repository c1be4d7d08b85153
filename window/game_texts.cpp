#include "window/game_texts.h"

#include <QtGlobal>

#include "view/texts.h"

namespace vorlane::qt {
namespace {

std::string ArgShown(const TextArg& arg) {
    if (const int* n = std::get_if<int>(&arg)) return QString::number(*n).toStdString();
    if (const std::string* words = std::get_if<std::string>(&arg)) return *words;
    return Shown(std::get<TextId>(arg)).toStdString();
}

// The text's pattern in the player's language: its translation by id, or
// its English where no translation of it is loaded.
QString PatternOf(const TextRow& row) {
    if (!row.translated) return QString::fromUtf8(row.english);
    const QString translated = qtTrId(row.key);
    return translated == QLatin1String(row.key) ? QString::fromUtf8(row.english) : translated;
}

}  // namespace

QString Shown(const Text& text) {
    const TextRow& row = TextRowOf(text.id);
    std::vector<std::string> args;
    for (const TextArg& arg : text.args) args.push_back(ArgShown(arg));
    return QString::fromStdString(FillPlaceholders(PatternOf(row).toStdString(), args));
}

QString Shown(TextId id) { return Shown(Text{id}); }

}  // namespace vorlane::qt
