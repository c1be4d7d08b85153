// The translations: every text id of the game is translated in every
// language (or meant to stay as it is), every language has every text, and
// every text fits its control in every language.
#include <algorithm>
#include <functional>
#include <iomanip>
#include <map>
#include <iostream>
#include <set>

#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>

#include "autoplay/autoplay.h"
#include "view/cell_reading.h"
#include "view/texts.h"
#include "window/fonts.h"
#include "window/game_texts.h"
#include "window/text_fit.h"
#include "window/translations.h"
#include "window/window_support.h"

namespace vorlane::testing {
namespace {

using layout::LabelId;

const QStringList kLanguages = {"de", "es", "fr", "ru"};

struct Message {
    QString context, source, translation;
    QString id;  // a text of the game's (view/texts.cpp), translated by id
    bool finished = true;
};

QStringList Placeholders(const QString& s) {
    QStringList found;
    for (const auto& m : QRegularExpression("%\\d").globalMatch(s)) found << m.captured();
    found.sort();
    return found;
}

// The messages of a language's .ts file. `expectFinished`: each
// translation is finished (lupdate marks one unfinished when its English
// changed).
std::vector<Message> ReadTs(const QString& language, bool expectFinished = true) {
    QFile file(QString("%1/translations/vorlane_%2.ts").arg(VORLANE_SOURCE_DIR, language));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    std::vector<Message> messages;
    QString context, id;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"TS") {
            EXPECT_EQ(xml.attributes().value("language"), language);
        } else if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            id = xml.attributes().value("id").toString();
        } else if (xml.name() == u"source") {
            messages.push_back({context, xml.readElementText(), {}, id});
        } else if (xml.name() == u"translation") {
            Message& m = messages.back();
            m.finished = !xml.attributes().hasAttribute("type");
            EXPECT_TRUE(m.finished || !expectFinished)
                << language.toStdString() << ": " << m.source.toStdString() << " is "
                << xml.attributes().value("type").toString().toStdString();
            m.translation = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

// Every id of the game's texts, not only those a sample of games reaches:
// each one meant to be translated has, in every language, a finished
// translation of its English as the table writes it today, keeping its
// placeholders. An English text reworded in view/texts.cpp no longer
// matches the source its translations were made from (and once lupdate has
// run, they are marked unfinished): this fails until each language has
// been looked at again, instead of the window showing English.
TEST(GameTexts, EveryTextIdHasAFinishedTranslationOfItsEnglishInEveryLanguage) {
    for (const QString& language : kLanguages) {
        SCOPED_TRACE(language.toStdString());
        std::map<QString, Message> byId;
        for (const Message& m : ReadTs(language, false)) {
            if (!m.id.isEmpty()) byId[m.id] = m;
        }
        QTranslator translator;
        ASSERT_TRUE(translator.load(":/i18n/game/vorlane_" + language));
        for (const TextRow& row : AllTexts()) {
            const QString key = QString::fromLatin1(row.key);
            if (!row.translated) {
                EXPECT_EQ(byId.count(key), 0u) << row.key << " is shown as it is, yet translated";
                continue;
            }
            const auto found = byId.find(key);
            ASSERT_NE(found, byId.end()) << row.key << " (\"" << row.english << "\") has no translation";
            const Message& m = found->second;
            EXPECT_EQ(m.source.toStdString(), row.english)
                << row.key << ": translated from another English; update the translations (lupdate) and look again";
            EXPECT_TRUE(m.finished) << row.key << ": the translation is not finished";
            EXPECT_FALSE(m.translation.trimmed().isEmpty()) << row.key;
            EXPECT_EQ(Placeholders(m.translation), Placeholders(QString::fromUtf8(row.english))) << row.key;
            // The program's catalogue of ids has it too.
            EXPECT_EQ(translator.translate(nullptr, row.key), m.translation) << row.key;
        }
    }
}

TEST(Translations, EveryLanguageTranslatesEveryTextWithItsPlaceholdersAndOneMnemonic) {
    EXPECT_EQ(qt::TranslatedLanguages(), kLanguages);
    for (const QString& language : kLanguages) {
        SCOPED_TRACE(language.toStdString());
        const std::vector<Message> messages = ReadTs(language);
        EXPECT_GT(messages.size(), 90u);
        for (const Message& m : messages) {
            const std::string what = m.source.toStdString() + " -> " + m.translation.toStdString();
            EXPECT_FALSE(m.translation.trimmed().isEmpty()) << what;
            EXPECT_EQ(Placeholders(m.translation), Placeholders(m.source)) << what;
            EXPECT_EQ(m.translation.count('&'), m.source.count('&')) << what;
        }
    }
}

// English locales find no translation of the game's, so none is loaded,
// Qt's neither. (The locales of the process itself are tried by the
// window.language_* tests.)
TEST(Translations, EnglishLocalesLoadNoTranslation) {
    for (const char* english : {"en_US", "en_GB", "en_AU", "C"}) {
        EXPECT_EQ(qt::InstallTranslations(*QCoreApplication::instance(), QLocale(english)), "") << english;
    }
    EXPECT_EQ(QCoreApplication::translate("QWidgetTextControl", "&Copy"), "&Copy");
}

// A message as the translations installed now show it: a text of the
// game's by its id, as the window looks it up.
QString ShownNow(const Message& m) {
    if (!m.id.isEmpty()) return qtTrId(m.id.toUtf8().constData());
    return QCoreApplication::translate(m.context.toUtf8().constData(), m.source.toUtf8().constData());
}

// Two messages are the same text: the same id, or the same context and English.
bool SameText(const Message& a, const Message& b) {
    return a.id.isEmpty() ? a.context == b.context && a.source == b.source : a.id == b.id;
}

// The translations InstallTranslations put in, taken out again.
void RemoveInstalledTranslations() {
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
        delete t;  // a translator takes itself out as it goes
    }
}

// A locale's region picks its variant over its language: Switzerland and
// Liechtenstein Swiss German, Latin America and the United States Latin
// American Spanish; the other regions read their language's translation.
TEST(Translations, TheLocalesRegionPicksTheVariant) {
    EXPECT_EQ(qt::TranslatedVariants(), QStringList({"de_CH", "es_419"}));
    const struct {
        const char* locale;
        const char* installed;
    } cases[] = {
        {"de_DE", "de"}, {"de_AT", "de"},         {"de_CH", "de_CH"},   {"de_LI", "de_CH"},
        {"es_ES", "es"}, {"es_419", "es_419"},    {"es_MX", "es_419"},  {"es_AR", "es_419"},
        {"es_US", "es_419"}, {"fr_CH", "fr"},     {"ru_RU", "ru"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(qt::InstallTranslations(*QCoreApplication::instance(), QLocale(c.locale)), c.installed)
            << c.locale;
        RemoveInstalledTranslations();
    }
}

// Each variant, shown as a player of its region sees it, has every text of
// its language, in the region's words: Swiss German no "ß" and no German
// quotation marks (a text without either reads as in German), Latin
// American Spanish no "ordenador" (a text it does not hold reads as in
// Spain's); and the Latin American file holds only texts the Spanish one has.
TEST(Translations, EveryRegionalVariantIsCompleteInItsRegionsWords) {
    const std::vector<Message> latin = ReadTs("es_419");
    const auto inLatinFile = [&](const Message& m) {
        return std::any_of(latin.begin(), latin.end(),
                           [&](const Message& l) { return SameText(l, m); });
    };
    const std::vector<Message> spanish = ReadTs("es");
    for (const Message& l : latin) {
        EXPECT_TRUE(std::any_of(spanish.begin(), spanish.end(),
                                [&](const Message& m) { return SameText(l, m); }))
            << "vorlane_es_419.ts holds a text vorlane_es.ts does not: " << l.source.toStdString();
    }
    const QRegularExpression germanOnly("[ßẞ„“‚‘]");
    const struct {
        const char* locale;
        const char* language;
        std::function<bool(const Message&)> readsAsItsLanguage;
        QRegularExpression never;
    } variants[] = {
        {"de_CH", "de", [&](const Message& m) { return !m.translation.contains(germanOnly); }, germanOnly},
        {"es_MX", "es", [&](const Message& m) { return !inLatinFile(m); }, QRegularExpression("ordenador")},
    };
    for (const auto& v : variants) {
        SCOPED_TRACE(v.locale);
        qt::InstallTranslations(*QCoreApplication::instance(), QLocale(v.locale));
        for (const Message& m : ReadTs(v.language)) {
            const QString shown = ShownNow(m);
            const std::string what = m.source.toStdString() + " -> " + shown.toStdString();
            EXPECT_FALSE(shown.trimmed().isEmpty()) << what;
            EXPECT_EQ(Placeholders(shown), Placeholders(m.source)) << what;
            EXPECT_EQ(shown.count('&'), m.source.count('&')) << what;
            EXPECT_FALSE(shown.contains(v.never)) << what;
            if (v.readsAsItsLanguage(m)) {
                EXPECT_EQ(shown, m.translation) << what;
            }
        }
        RemoveInstalledTranslations();
    }
}

// A row of a language's glossary (translations/glossary/<language>.md):
// the English terms, the forms the translation uses, the English texts the
// row does not apply to.
struct GlossaryRow {
    QStringList english, forms, notWhere;
};

// The rows of `language`'s glossary, with the forms of the column whose
// heading names `column` ("(de)", "(es_419)"); a row whose cell in that
// column is empty takes the forms of `fallback`'s column.
std::vector<GlossaryRow> ReadGlossary(const QString& language, const QString& column, const QString& fallback) {
    std::vector<GlossaryRow> rows;
    QStringList heading;
    for (const QString& line : SourceText(qPrintable("translations/glossary/" + language + ".md")).split('\n')) {
        if (!line.startsWith('|')) continue;
        QStringList cells = line.split('|');
        cells = cells.mid(1, cells.size() - 2);
        for (QString& c : cells) c = c.trimmed();
        if (heading.isEmpty()) {
            heading = cells;
            continue;
        }
        if (cells.first().startsWith("---")) continue;
        const auto cell = [&](const QString& name) {
            for (qsizetype i = 0; i < heading.size(); ++i) {
                if (heading[i].contains(name)) return cells.value(i);
            }
            ADD_FAILURE() << language.toStdString() << ": no column " << name.toStdString();
            return QString();
        };
        GlossaryRow row;
        row.english = cell("English").split(" / ");
        const QString forms = cell(column).isEmpty() ? cell(fallback) : cell(column);
        row.forms = forms.split(", ");
        for (const auto& m : QRegularExpression("\"([^\"]+)\"").globalMatch(cell("Not where"))) {
            row.notWhere << m.captured(1);
        }
        rows.push_back(row);
    }
    EXPECT_GT(rows.size(), 20u) << language.toStdString();
    return rows;
}

QRegularExpression EnglishWord(const QString& term) {
    return QRegularExpression("\\b" + QRegularExpression::escape(term) + "(s|'s|es)?\\b",
                              QRegularExpression::CaseInsensitiveOption);
}

// The glossaries are followed: every text whose English holds a term holds
// the term's translation as the game shows it, in each language and
// regional variant.
TEST(Glossary, EveryTextWithATermUsesTheGlossarysTranslationOfIt) {
    const struct {
        const char* locale;
        const char* language;
        const char* column;
    } languages[] = {
        {"de_DE", "de", "(de)"}, {"de_CH", "de", "(de)"},       {"fr_FR", "fr", "(fr)"},
        {"es_ES", "es", "(es)"}, {"es_MX", "es", "(es_419)"},   {"ru_RU", "ru", "(ru)"},
    };
    for (const auto& l : languages) {
        SCOPED_TRACE(l.locale);
        const QString fallback = QString("(%1)").arg(l.language);
        const std::vector<GlossaryRow> rows = ReadGlossary(l.language, l.column, fallback);
        qt::InstallTranslations(*QCoreApplication::instance(), QLocale(l.locale));
        for (const Message& m : ReadTs(l.language)) {
            const QString shown = ShownNow(m);
            for (const GlossaryRow& row : rows) {
                if (std::any_of(row.notWhere.begin(), row.notWhere.end(),
                                [&](const QString& text) { return m.source.contains(text); })) {
                    continue;
                }
                // A longer term that holds this one counts as itself alone.
                QString english = m.source;
                for (const GlossaryRow& other : rows) {
                    for (const QString& longer : other.english) {
                        for (const QString& term : row.english) {
                            if (longer != term && longer.contains(EnglishWord(term))) {
                                english.remove(EnglishWord(longer));
                            }
                        }
                    }
                }
                const bool holdsTerm = std::any_of(row.english.begin(), row.english.end(), [&](const QString& term) {
                    return english.contains(EnglishWord(term));
                });
                if (!holdsTerm) continue;
                const bool usesForm = std::any_of(row.forms.begin(), row.forms.end(), [&](const QString& form) {
                    return shown.contains(QRegularExpression("(?<!\\w)" + QRegularExpression::escape(form),
                                                             QRegularExpression::CaseInsensitiveOption |
                                                                 QRegularExpression::UseUnicodePropertiesOption));
                });
                EXPECT_TRUE(usesForm) << row.english.join(" / ").toStdString() << " -> "
                                      << row.forms.join(", ").toStdString() << " in: " << shown.toStdString();
            }
        }
        RemoveInstalledTranslations();
    }
}

// One text of the game in one control: the room it has and the font the
// window's design gives it.
struct Placed {
    std::string control;
    Text text;
    QRect box;
    QFont design;
    bool wordWrap;
};

using TextFit = WindowFixture;

// Language x text: every text the window translates, in every control it
// can stand in, fits at the control's font, or in a smaller size of it no
// smaller than 7 pt (never in English, whose look stays as it was).
TEST_F(TextFit, EveryTranslatedTextFitsItsControlInEveryLanguage) {
    std::vector<Placed> table;
    const auto label = [&](LabelId id, const vorlane::Text& text) {
        const layout::LabelLayout& l = layout::LabelLayoutOf(id);
        table.push_back({l.Name, text, qt::TextBox(L(id)), qt::FontOf(l.TextFont), l.WordWrap});
    };
    for (TextId t : {TextId::TurnPlayer1, TextId::TurnComputer, TextId::GameOverPlayer1Wins,
                     TextId::GameOverPlayer2Wins}) {
        label(LabelId::TurnLine, {t});
    }
    for (TextId t : {TextId::PlaceAircraftCarrier, TextId::PickDirection, TextId::RefusedCellTaken,
                     TextId::RefusedOffBoard, TextId::VorlaneCollided, TextId::Battle}) {
        label(LabelId::PromptLine, {t});
    }
    for (const ShipClass& info : kFleet) {
        const ShipTexts& texts = kShipTexts[info.ship];
        label(LabelId::PromptLine, {texts.placePrompt});
        for (int side = 0; side < 2; ++side) label(LabelId::PromptLine, {texts.down, {SideName(side)}});
        label(layout::FleetStatusLabel(kHuman, info.ship), {texts.name});
    }
    for (int n = 1; n <= kLevelCount; ++n) label(LabelId::ComputerHeader, {TextId::ComputerHeader, {LevelOf(n)->name}});
    // The longest numbers the counters reach.
    label(LabelId::PlayerWins, {TextId::Wins, {32767}});
    label(LabelId::PlayerLosses, {TextId::Losses, {32767}});
    label(LabelId::PlayerMoves, {TextId::MovesMade, {100}});

    for (const QString& language : QStringList{"en"} + kLanguages) {
        const LanguageInstalled installed(language);
        std::vector<Placed> rows = table;
        // The option buttons, the move log's heading and the frames' titles.
        for (int n = 0; n < kLevelCount; ++n) {
            const auto* button = W().findChild<QRadioButton*>(QString("levelButton%1").arg(n + 1));
            const vorlane::Text name{LevelOf(n + 1)->name};
            rows.push_back({button->objectName().toStdString(), name, qt::TextBox(button, qt::Shown(name)),
                            W().font(), false});
        }
        const auto* heading = W().findChild<QLineEdit*>("moveLogHeading");
        rows.push_back({"moveLogHeading", {TextId::MoveLogHeading}, heading->rect().adjusted(4, 2, -4, -2),
                        heading->font(), false});
        for (const char* name : {"optionsFrame", "levelsFrame"}) {
            // A frame's title runs from its left edge to its right one,
            // less the room Fusion keeps on either side.
            const auto* frame = W().findChild<QGroupBox*>(name);
            const QString english = name == std::string("optionsFrame") ? "Instant Options" : "Vorlane AI";
            const QString shown = QCoreApplication::translate("Window", english.toUtf8().constData());
            const QFontMetrics metrics(frame->font());
            EXPECT_LE(metrics.horizontalAdvance(shown) + 16, frame->width()) << language.toStdString() << " " << name;
        }

        for (const Placed& p : rows) {
            const QString shown = qt::Shown(p.text);
            const std::string what = language.toStdString() + " " + p.control + ": " + shown.toStdString();
            if (qt::Fits(p.design, p.box, shown, p.wordWrap)) continue;
            EXPECT_NE(language, "en") << "English text too long for its control: " << what;
            const QFont fitted = qt::FittedFont(p.design, p.box, shown, p.wordWrap);
            EXPECT_GE(qt::PointsOf(fitted), qt::kSmallestPoints) << what;
            EXPECT_TRUE(qt::Fits(fitted, p.box, shown, p.wordWrap)) << what;
            std::cout << "[ shrunk   ] " << what << ": " << std::fixed << std::setprecision(2)
                      << qt::PointsOf(p.design) << " pt -> " << qt::PointsOf(fitted) << " pt\n";
        }

        // The menu bar shows every menu: none is pushed into its overflow.
        QMenuBar menus;
        menus.setFont(W().menuBar()->font());
        for (const char* m : {"&File", "&Clean Print", "&Print Grid", "&New Game", "&Help"}) {
            menus.addAction(QCoreApplication::translate("Window", m));
        }
        EXPECT_LE(menus.sizeHint().width(), W().width()) << language.toStdString();
    }
}

// Each language of the window has the menu entry's and the software
// centre's texts too.
TEST(Translations, TheMenuEntryAndTheAppStreamDataSpeakEveryLanguageOfTheWindow) {
    const QString entry = SourceText("data/vorlane.desktop.in");
    const QString metainfo = SourceText("data/vorlane.metainfo.xml.in");
    for (const QString& language : qt::TranslatedLanguages()) {
        for (const char* key : {"Name", "GenericName", "Comment", "Keywords"}) {
            EXPECT_TRUE(entry.contains(QString("\n%1[%2]=").arg(key, language))) << key << " " << language.toStdString();
        }
        EXPECT_EQ(metainfo.count(QString("<summary xml:lang=\"%1\">").arg(language)), 1) << language.toStdString();
        EXPECT_EQ(metainfo.count(QString("<p xml:lang=\"%1\">").arg(language)), metainfo.count("<p>") - 1)
            << language.toStdString();  // every paragraph of the description but the release note's
    }
}

// The menu entry and the software centre serve a language's regions
// alike: a German text that Swiss writing changes ("ß", „“) has its de_CH
// text, written the Swiss way, and the Spanish texts use no word of one
// region's ("ordenador", "computadora"; the keywords, which only find the
// entry, may hold both).
TEST(Translations, TheMenuEntryAndTheAppStreamDataSuitEveryRegion) {
    const QRegularExpression germanOnly("[ßẞ„“‚‘]");
    const QRegularExpression regional("ordenador|computadora");
    for (const QString& line : SourceText("data/vorlane.desktop.in").split('\n')) {
        if (line.startsWith("Keywords")) continue;
        EXPECT_FALSE(line.contains("[de]=") && line.contains(germanOnly)) << line.toStdString();
        EXPECT_FALSE(line.contains("[es]=") && line.contains(regional)) << line.toStdString();
    }
    int germanTexts = 0, swissTexts = 0;
    QXmlStreamReader xml(SourceText("data/vorlane.metainfo.xml.in"));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QString language = xml.attributes().value("xml:lang").toString();
        if (language.isEmpty()) continue;
        const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        if (language == "de" && text.contains(germanOnly)) ++germanTexts;
        if (language == "de_CH") {
            ++swissTexts;
            EXPECT_FALSE(text.contains(germanOnly)) << text.toStdString();
        }
        EXPECT_FALSE(language == "es" && text.contains(regional)) << text.toStdString();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(swissTexts, germanTexts);
}

}  // namespace
}  // namespace vorlane::testing
