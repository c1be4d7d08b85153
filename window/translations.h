// The player's language: the game's own translations, built into the
// program, and Qt's (the buttons of message boxes, the move log's context
// menu) from Qt's translations folder.
#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

namespace vorlane::qt {

// The language the desktop asks for, as QLocale::system() reads it
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). Under the C or POSIX locale it is
// English whatever LANGUAGE says, as gettext has it.
QLocale DesktopLanguage();

// Installs the game's translation for `language` and Qt's own in the same
// language, and over the game's the regional variant the locale's region
// asks for (de_CH for Switzerland, es_419 for Latin America). Returns the
// name of the language installed ("de", "de_CH"), or an empty string where
// the game speaks English: an English locale, or a language the game has no
// translation for (then Qt's translation is not loaded either, so that a
// message box does not mix two languages).
QString InstallTranslations(QCoreApplication& app, const QLocale& language = DesktopLanguage());

// The languages the game is translated into ("de", "es", "fr", "ru").
QStringList TranslatedLanguages();

// The regional variants built into the program ("de_CH", "es_419"), each
// shown over its language's translation.
QStringList TranslatedVariants();

}  // namespace vorlane::qt
