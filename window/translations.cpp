#include "window/translations.h"

#include <algorithm>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace vorlane::qt {
namespace {

// Where the build puts the game's .qm files among the program's resources:
// one a language, and a regional variant's over its language's.
constexpr const char* kTranslationFolder = ":/i18n";
constexpr const char* kVariantFolder = ":/i18n/regions";

// The locales of the game's .qm files in `folder` ("de" of "vorlane_de.qm").
QStringList LocalesIn(const char* folder) {
    QStringList locales;
    for (const QString& file : QDir(folder).entryList({"vorlane_*.qm"}, QDir::Files, QDir::Name)) {
        locales << file.mid(8, file.size() - 8 - 3);
    }
    return locales;
}
// The game's texts by id (qtTrId), made from the same .ts files.
constexpr const char* kGameTextFolder = ":/i18n/game";
constexpr const char* kGameTextVariantFolder = ":/i18n/game/regions";

// Installs the translation `file` from `folder`; false if there is none.
bool Install(QCoreApplication& app, const QString& file, const QString& folder) {
    auto* translator = new QTranslator(&app);
    if (!translator->load(file, folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

// The regions that write a language otherwise than its translation does,
// and the variant each reads: Swiss German (no "ß", «guillemets»), and the
// Spanish of Latin America and of the United States (CLDR's es_419) beside
// Spain's.
struct RegionalVariant {
    QLocale::Language language;
    const char* name;
    std::vector<QLocale::Territory> territories;
};
const std::vector<RegionalVariant>& RegionalVariants() {
    static const std::vector<RegionalVariant> variants = {
        {QLocale::German, "de_CH", {QLocale::Switzerland, QLocale::Liechtenstein}},
        {QLocale::Spanish,
         "es_419",
         {QLocale::LatinAmerica, QLocale::Argentina, QLocale::Belize, QLocale::Bolivia, QLocale::Brazil,
          QLocale::Chile, QLocale::Colombia, QLocale::CostaRica, QLocale::Cuba, QLocale::DominicanRepublic,
          QLocale::Ecuador, QLocale::ElSalvador, QLocale::Guatemala, QLocale::Honduras, QLocale::Mexico,
          QLocale::Nicaragua, QLocale::Panama, QLocale::Paraguay, QLocale::Peru, QLocale::PuertoRico,
          QLocale::UnitedStates, QLocale::Uruguay, QLocale::Venezuela}},
    };
    return variants;
}

// The variant of `language` (as a translation names it, "es") that the
// desktop's locale asks for: the region of the first language of the
// locale's list that is this language decides. Empty for none.
QString VariantFor(const QLocale& desktop, const QString& language) {
    const QLocale::Language wanted = QLocale(language).language();
    for (const QString& name : desktop.uiLanguages()) {
        const QLocale locale(name);
        if (locale.language() != wanted) continue;
        for (const RegionalVariant& v : RegionalVariants()) {
            if (v.language == wanted && std::find(v.territories.begin(), v.territories.end(),
                                                  locale.territory()) != v.territories.end()) {
                return v.name;
            }
        }
        return {};
    }
    return {};
}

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
    QString name = game->language();
    Install(app, "vorlane_" + name, kGameTextFolder);
    // The region's own texts, looked up before the language's.
    if (const QString variant = VariantFor(language, name); !variant.isEmpty()) {
        if (Install(app, "vorlane_" + variant, kVariantFolder)) {
            Install(app, "vorlane_" + variant, kGameTextVariantFolder);
            name = variant;
        }
    }
    auto* qtbase = new QTranslator(&app);
    if (qtbase->load(QLocale(name), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qtbase);
    } else {
        delete qtbase;  // Qt's translations are not installed: its buttons stay English
    }
    return name;
}

QStringList TranslatedLanguages() { return LocalesIn(kTranslationFolder); }

QStringList TranslatedVariants() { return LocalesIn(kVariantFolder); }

}  // namespace vorlane::qt
