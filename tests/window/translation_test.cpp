// The translations: every text id of the game is translated in every
// language (or meant to stay as it is), every language has every text, and
// every text fits its control in every language.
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
#include <QLibraryInfo>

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

// A text of each id, with arguments of the kinds it takes: both sides for a
// sinking, a level for the computer's header, a number for the counters.
std::vector<Text> SamplesOf(const TextRow& row) {
    if (row.english == std::string("%1 ") + (row.english + 3)) {  // "%1 '...' is down!"
        return {{row.id, {TextId::Player1}}, {row.id, {TextId::Player2}}};
    }
    if (row.id == TextId::ComputerHeader) return {{row.id, {TextId::Normal}}};
    if (std::string(row.english).find("%1") != std::string::npos) return {{row.id, {3}}};
    return {{row.id}};
}

// Every id of the game's texts, not only those a sample of games reaches:
// each one meant to be translated has its translation in every language,
// but for the new ones whose translations are still to come.
TEST(GameTexts, EveryTextIdIsTranslatedInEveryLanguage) {
    for (const QString& language : kLanguages) {
        SCOPED_TRACE(language.toStdString());
        QTranslator translator;
        ASSERT_TRUE(translator.load(":/i18n/vorlane_" + language));
        for (const TextRow& row : AllTexts()) {
            if (!row.translated || AwaitsTranslation(row.id)) continue;
            for (const Text& text : SamplesOf(row)) {
                // Translated whole, or as its pattern with the argument filled in.
                const std::string whole = English(text);
                const bool found = !translator.translate(qt::kGameTextContext, whole.c_str()).isEmpty() ||
                                   !translator.translate(qt::kGameTextContext, row.english).isEmpty();
                EXPECT_TRUE(found) << row.key << ": " << whole;
            }
        }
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

// While it lives, the game's and Qt's translations into `language` are
// installed (none for "en").
class LanguageInstalled {
public:
    explicit LanguageInstalled(const QString& language) {
        if (language == "en") return;
        EXPECT_TRUE(game_.load(":/i18n/vorlane_" + language));
        EXPECT_TRUE(qt_.load("qtbase_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        QCoreApplication::installTranslator(&game_);
        QCoreApplication::installTranslator(&qt_);
    }
    ~LanguageInstalled() {
        QCoreApplication::removeTranslator(&qt_);
        QCoreApplication::removeTranslator(&game_);
    }

private:
    QTranslator game_, qt_;
};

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

}  // namespace
}  // namespace vorlane::testing
