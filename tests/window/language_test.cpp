// The window in the desktop's language. CTest runs these tests once per
// locale (window.language_*, see CMakeLists.txt), each process started as
// the program is, with the locale in its environment and the language it
// should speak in VORLANE_TEST_LANGUAGE; they also run with the other
// window tests under C.UTF-8, in English.
#include <algorithm>

#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

#include "window/help_boxes.h"
#include "window/text_fit.h"
#include "window/window_support.h"

namespace vorlane::testing {
namespace {

using layout::LabelId;

struct Language {
    const char* code;
    QStringList menus;  // File, Clean Print, Print Grid, New Game, Help
    const char* turn;
    const char* firstPrompt;
    const char* vorlanePrompt;
    const char* vorlaneRefused;
    const char* carrierSunk;  // the computer's
    const char* humanWins;
    const char* cellWords;    // the description of the human's cell A10 at the start
    const char* qtCopy;       // Qt's own: the Copy of a text's context menu
    const char* noMoves;      // the move log's line before the first move
};

const Language kLanguages[] = {
    {"en", {"&File", "&Clean Print", "&Print Grid", "&New Game", "&Help"}, "Player 1's Turn",
     "Place Your 'Aircraft Carrier'.", "Place Your 'Vorlane'.",
     "You can't place your Vorlane because it is collided with another ship.", "P2 'Carrier' is down!",
     "Game Over!  P1 Wins!", "Your board, A10, water", "&Copy", ": None :"},
    {"de", {"&Datei", "Anzeige &löschen", "&Raster zeigen", "&Neues Spiel", "&Hilfe"},
     "Spieler 1 ist am Zug",
     "Setze deinen Flugzeugträger.", "Setze deine Vorlane.",
     "Du kannst deine Vorlane nicht setzen, weil sie mit einem anderen Schiff kollidiert.",
     "P2: Flugzeugträger versenkt!", "Spielende!  P1 gewinnt!", "Dein Spielfeld, A10, Meer",
     "&Kopieren", ": Keine :"},
    {"fr", {"&Fichier", "&Effacer l’affichage", "Afficher la &grille", "&Nouvelle partie", "&Aide"},
     "Au tour du joueur 1", "Placez votre porte-avions.", "Placez votre Vorlane.",
     "Vous ne pouvez pas placer votre Vorlane, car il heurte un autre navire.",
     "P2 : porte-avions coulé !", "Partie terminée !  P1 gagne !", "Votre grille, A10, mer",
     "Cop&ier", ": Aucun :"},
    {"es", {"&Archivo", "&Limpiar pantalla", "&Mostrar cuadrícula", "&Nueva partida", "A&yuda"},
     "Turno del jugador 1", "Coloca tu portaaviones.", "Coloca tu Vorlane.",
     "No puedes colocar tu Vorlane porque choca con otro barco.", "¡Portaaviones de P2 hundido!",
     "¡Fin de la partida!  ¡Gana P1!", "Tu tablero, A10, mar", "&Copiar", ": Ninguna :"},
    {"ru", {"&Файл", "&Очистить вывод", "Вывести се&тку", "&Новая игра", "&Справка"},
     "Ход игрока 1",
     "Разместите авианосец.", "Разместите Ворлейн.",
     "Вы не можете разместить свой Ворлейн: он сталкивается с другим кораблём.",
     "P2: авианосец потоплен!", "Игра окончена!  Победа P1!", "Ваше поле, A10, море", "&Копировать", ": Нет :"},
};

// The language the test runs in (VORLANE_TEST_LANGUAGE): "de", or a
// regional variant, "de_CH", which reads as its language in these texts.
QString TestLanguage() { return qEnvironmentVariable("VORLANE_TEST_LANGUAGE", "en"); }

const Language& Expected() {
    const QString code = TestLanguage().section('_', 0, 0);
    for (const Language& l : kLanguages) {
        if (code == l.code) return l;
    }
    ADD_FAILURE() << "no texts for the language " << code.toStdString();
    return kLanguages[0];
}

// The French texts use no-break spaces before their punctuation, the test's
// table plain ones.
QString Plain(QString s) { return s.replace(QChar(0x00A0), ' '); }

using WindowLanguage = WindowFixture;

TEST_F(WindowLanguage, MenusTurnPromptRefusalSinkingAndGameOverReadInTheDesktopLanguage) {
    const Language& l = Expected();
    SCOPED_TRACE(l.code);
    QStringList menus;
    for (QAction* a : W().menuBar()->actions()) menus << Plain(a->text());
    EXPECT_EQ(menus, l.menus);
    // Qt's own texts in the same language.
    EXPECT_EQ(QCoreApplication::translate("QWidgetTextControl", "&Copy"), l.qtCopy);

    const auto expectFits = [this](LabelId id) {
        QLabel* label = L(id);
        EXPECT_TRUE(qt::Fits(label->font(), qt::TextBox(label), label->text(), label->wordWrap()))
            << label->objectName().toStdString() << ": " << label->text().toStdString();
    };

    EXPECT_EQ(Plain(Text(LabelId::TurnLine)), l.turn);
    EXPECT_EQ(Plain(Text(LabelId::PromptLine)), l.firstPrompt);
    EXPECT_EQ(Plain(W().MoveLog()->toPlainText()), QString(l.noMoves) + "\n");
    EXPECT_EQ(Plain(CellAccessible(W(), 0, 0)->text(QAccessible::Description)), l.cellWords);

    // The Carrier in cells 2..6 of the top line; the Vorlane from cell 0
    // to the right would cross it.
    Click(0, 2);
    Click(0, 3);
    EXPECT_EQ(Plain(Text(LabelId::PromptLine)), l.vorlanePrompt);
    Click(0, 0);
    Click(0, 1);
    EXPECT_EQ(Plain(Text(LabelId::PromptLine)), l.vorlaneRefused);
    expectFits(LabelId::PromptLine);

    Menu("newGameAction");
    const FleetPlan computer = StandingFleet();
    StartBattle(LeftAlignedFleet(), computer);
    EXPECT_EQ(Plain(Text(LabelId::TurnLine)), l.turn);
    const std::vector<int> targets = ShipCells(computer);
    const std::vector<int> water = {9, 19, 29, 39, 49, 59, 69, 79, 89, 99, 8, 18, 28, 38, 48, 58, 68};
    for (std::size_t k = 0; k + 1 < targets.size(); ++k) {
        Exchange(targets[k], water[k]);
        if (k == 4) {
            EXPECT_EQ(Plain(Text(LabelId::PromptLine)), l.carrierSunk);
            expectFits(LabelId::PromptLine);
        }
    }
    Click(1, targets.back());
    EXPECT_EQ(Plain(Text(LabelId::TurnLine)), l.humanWins);
    // Every translated text on the window fits its label.
    for (int i = 0; i < layout::kLabelCount; ++i) {
        const auto id = static_cast<LabelId>(i);
        if (Text(id) != QString::fromStdString(English(LabelOf(ViewOf(G()), id).text))) expectFits(id);
    }
}

// How to Play reads in the locale's language, and where a region writes
// it otherwise in the region's own words: a word of its own and none of
// the other region's.
TEST_F(WindowLanguage, HowToPlayReadsInTheLocalesLanguageAndRegion) {
    const struct {
        const char* code;
        const char* says;
        const char* never;  // nullptr: no other region's words to miss
    } variants[] = {
        {"en", "computer", nullptr},        {"fr", "ordinateur", nullptr},  {"ru", "компьютер", nullptr},
        {"de", "schießt", "schiesst"},      {"de_CH", "schiesst", "ß"},
        {"es", "ordenador", "computadora"}, {"es_419", "computadora", "ordenador"},
    };
    const auto v = std::find_if(std::begin(variants), std::end(variants),
                                [](const auto& row) { return TestLanguage() == row.code; });
    ASSERT_NE(v, std::end(variants)) << TestLanguage().toStdString();
    const QString help = qt::HowToPlayText();
    EXPECT_TRUE(help.contains(v->says)) << v->says;
    EXPECT_FALSE(v->never != nullptr && help.contains(v->never)) << v->never;
}

}  // namespace
}  // namespace vorlane::testing
