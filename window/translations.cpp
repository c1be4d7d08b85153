#include "window/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace vorlane::qt {
namespace {

// Where the build puts the game's .qm files among the program's resources.
constexpr const char* kTranslationFolder = ":/i18n";

// The locale that decides the language of messages, as the C library
// finds it.
QString MessagesLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty()) return value;
    }
    return {};
}

bool IsCLocale(const QString& name) {
    return name.isEmpty() || name == "C" || name == "POSIX" || name.startsWith("C.");
}

}  // namespace

QLocale DesktopLanguage() {
    if (IsCLocale(MessagesLocale())) return QLocale::c();
    return QLocale::system();
}

QString InstallTranslations(QCoreApplication& app, const QLocale& language) {
    if (language.language() == QLocale::C) return {};
    auto* game = new QTranslator(&app);
    if (!game->load(language, "vorlane", "_", kTranslationFolder)) {
        delete game;
        return {};
    }
    QCoreApplication::installTranslator(game);
    const QString name = game->language();
    auto* qtbase = new QTranslator(&app);
    if (qtbase->load(QLocale(name), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qtbase);
    } else {
        delete qtbase;  // Qt's translations are not installed: its buttons stay English
    }
    return name;
}

QStringList TranslatedLanguages() {
    QStringList languages;
    for (const QString& file : QDir(kTranslationFolder).entryList({"vorlane_*.qm"}, QDir::Files, QDir::Name)) {
        languages << file.mid(8, file.size() - 8 - 3);
    }
    return languages;
}

}  // namespace vorlane::qt
