#include "window/game_texts.h"

#include <QCoreApplication>

#include "view/texts.h"

namespace vorlane::qt {
namespace {

QString Translate(const std::string& english) {
    return QCoreApplication::translate(kGameTextContext, english.c_str());
}

QString ArgShown(const TextArg& arg) {
    if (const int* n = std::get_if<int>(&arg)) return QString::number(*n);
    if (const std::string* words = std::get_if<std::string>(&arg)) return QString::fromStdString(*words);
    return Shown(std::get<TextId>(arg));
}

}  // namespace

QString Shown(const Text& text) {
    const TextRow& row = TextRowOf(text.id);
    const std::string english = English(text);
    if (!row.translated) return QString::fromStdString(english);
    // A text translated whole: one without arguments, or a sinking with its
    // side ("P1 'Carrier' is down!").
    const QString whole = Translate(english);
    if (whole != QString::fromStdString(english) || text.args.empty()) return whole;
    // A pattern ("Wins: %1", "P2 (%1)"), its arguments shown in their turn.
    QString shown = Translate(row.english);
    for (const TextArg& arg : text.args) shown = shown.arg(ArgShown(arg));
    return shown;
}

QString Shown(TextId id) { return Shown(Text{id}); }

}  // namespace vorlane::qt
