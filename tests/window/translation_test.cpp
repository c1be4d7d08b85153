// The translations: every text the core shows is one the window
// translates (or one meant to stay as it is), every language has every
// text, and every text fits its control in every language.
#include <algorithm>
#include <functional>
#include <iomanip>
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
#include "window/fonts.h"
#include "window/game_texts.h"
#include "window/text_fit.h"
#include "window/translations.h"
#include "window/window_support.h"

namespace vorlane::testing {
namespace {

using layout::LabelId;

const QStringList kLanguages = {"de", "es", "fr", "ru"};

// Texts the window shows as the core writes them, in every language.
bool MeantToStay(const std::string& text) {
    static const std::set<std::string> kept = {"P1", "P2", "VORLANE", "Vorlane", kUnderscores, kHyphens};
    return kept.count(text) > 0;
}

void Collect(const GameState& g, std::set<std::string>& seen) {
    const WindowModel& w = g.Window;
    for (int i = 0; i < layout::kLabelCount; ++i) seen.insert(LabelOf(w, static_cast<LabelId>(i)).Caption);
    for (const OptionButton& b : w.optAI) seen.insert(b.Caption);
    seen.insert(w.txtMoved);
    for (const MessageBoxRequest& m : w.MessageBoxes) seen.insert(m.Text);
}

void CollectCellWords(const GameState& g, std::set<std::string>& seen) {
    for (int board = 0; board < 2; ++board) {
        for (int i = 0; i < kCells; ++i) {
            const CellReading r = ReadCell(g, board, i);
            seen.insert(r.Board);
            seen.insert(r.State);
        }
    }
}

TEST(GameTexts, EveryTextTheCoreShowsIsTranslatedOrMeantToStay) {
    std::set<std::string> seen;
    ScriptedRandom random(11);
    GameState g(random);
    Form_Load(g);
    Collect(g, seen);
    CollectCellWords(g, seen);
    using Handler = void (*)(GameState&);
    const Handler levels[] = {optAI1_Click, optAI2_Click, optAI3_Click, optAI4_Click, optAI5_Click, optAI6_Click};
    std::uint64_t seed = 1;
    for (const Handler level : levels) {
        for (int game = 0; game < 3; ++game) {
            level(g);
            AutoPlayer player(g, seed++);
            long long events = 0;
            ASSERT_TRUE(player.PlayGame([&] {
                Collect(g, seen);
                if (++events % 25 == 0) CollectCellWords(g, seen);
                TakeRequests(g);
            }));
            Collect(g, seen);
            CollectCellWords(g, seen);
            mnuReset_Click(g);
        }
    }
    // A level the game does not know.
    g.AILevel = 9;
    tmrAIPlacement_Timer(g);
    Collect(g, seen);

    EXPECT_GT(seen.size(), 60u);
    for (const std::string& text : seen) {
        EXPECT_TRUE(qt::SourceOf(text) != nullptr || MeantToStay(text)) << '"' << text << '"';
    }
}

struct Message {
    QString context, source, translation;
};

std::vector<Message> ReadTs(const QString& language) {
    QFile file(QString("%1/translations/vorlane_%2.ts").arg(VORLANE_SOURCE_DIR, language));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    std::vector<Message> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"TS") {
            EXPECT_EQ(xml.attributes().value("language"), language);
        } else if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"source") {
            messages.push_back({context, xml.readElementText(), {}});
        } else if (xml.name() == u"translation") {
            Message& m = messages.back();
            EXPECT_FALSE(xml.attributes().hasAttribute("type"))
                << language.toStdString() << ": " << m.source.toStdString() << " is "
                << xml.attributes().value("type").toString().toStdString();
            m.translation = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

QStringList Placeholders(const QString& s) {
    QStringList found;
    for (const auto& m : QRegularExpression("%\\d").globalMatch(s)) found << m.captured();
    found.sort();
    return found;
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
        // The built-in .qm holds every text of the core.
        QTranslator translator;
        ASSERT_TRUE(translator.load(":/i18n/vorlane_" + language));
        for (const char* text : qt::TranslatedGameTexts()) {
            EXPECT_FALSE(translator.translate(qt::kGameTextContext, text).isEmpty()) << text;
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

// A message as the translations installed now show it.
QString ShownNow(const Message& m) {
    return QCoreApplication::translate(m.context.toUtf8().constData(), m.source.toUtf8().constData());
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
                           [&](const Message& l) { return l.context == m.context && l.source == m.source; });
    };
    const std::vector<Message> spanish = ReadTs("es");
    for (const Message& l : latin) {
        EXPECT_TRUE(std::any_of(spanish.begin(), spanish.end(),
                                [&](const Message& m) { return l.context == m.context && l.source == m.source; }))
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
    std::string english;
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
    const auto label = [&](LabelId id, const std::string& english) {
        const layout::LabelLayout& l = layout::LabelLayoutOf(id);
        table.push_back({l.Name, english, qt::TextBox(L(id)), qt::FontOf(l.TextFont), l.WordWrap});
    };
    for (const char* t : {"Player 1's Turn", "AI's Turn", "Game Over!  P1 Wins!", "Game Over!  P2 Wins!"}) {
        label(LabelId::lbl1, t);
    }
    label(LabelId::lbl2, "Place Your 'Aircraft Carrier'.");
    label(LabelId::lbl2, "Pick The 'Direction'.");
    label(LabelId::lbl2, "Error.");
    label(LabelId::lbl2, "I Can't Let You Do That Sir.");
    label(LabelId::lbl2, "You can't place your Vorlane because it is collided with another ship.");
    label(LabelId::lbl2, "Battle!");
    for (const ShipInfo& info : Fleet) {
        label(LabelId::lbl2, info.Prompt);
        for (const char* sunk : info.SunkMessage) label(LabelId::lbl2, sunk);
        const LabelId status = static_cast<LabelId>(static_cast<int>(LabelId::lblStat1_0) + 2 * static_cast<int>(info.ship));
        label(status, info.Caption);
    }
    for (int n = 1; n <= kLevelCount; ++n) label(LabelId::lblP2Area, std::string("P2 (") + LevelOf(n)->Caption + ")");
    // The longest numbers the counters reach.
    label(LabelId::lblP1Wins, "Wins: 32767");
    label(LabelId::lblP1Losses, "Losses: 32767");
    label(LabelId::lblMoves_0, "Moves Made: 100");

    for (const QString& language : QStringList{"en"} + kLanguages) {
        const LanguageInstalled installed(language);
        std::vector<Placed> rows = table;
        // The option buttons, the move log's heading and the frames' titles.
        for (int n = 0; n < kLevelCount; ++n) {
            const auto* button = W().findChild<QRadioButton*>(QString("optAI%1").arg(n + 1));
            const char* english = LevelOf(n + 1)->Caption;
            rows.push_back({button->objectName().toStdString(), english, qt::TextBox(button, qt::Shown(english)),
                            W().font(), false});
        }
        const auto* heading = W().findChild<QLineEdit*>("txtMoved");
        rows.push_back({"txtMoved", "Moves", heading->rect().adjusted(4, 2, -4, -2), heading->font(), false});
        for (const char* name : {"fraMenu", "fraAI"}) {
            // A frame's title runs from its left edge to its right one,
            // less the room Fusion keeps on either side.
            const auto* frame = W().findChild<QGroupBox*>(name);
            const QString english = name == std::string("fraMenu") ? "Instant Options" : "Vorlane AI";
            const QString shown = QCoreApplication::translate("Window", english.toUtf8().constData());
            const QFontMetrics metrics(frame->font());
            EXPECT_LE(metrics.horizontalAdvance(shown) + 16, frame->width()) << language.toStdString() << " " << name;
        }

        for (const Placed& p : rows) {
            const QString shown = qt::Shown(p.english);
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
