// The menu from the keyboard: mnemonics, shortcuts, the Help menu's boxes
// and the Sound switch.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "window/window_surface.h"
#include "window/window_support.h"

namespace vorlane::testing {
namespace {

using layout::LabelId;

using Menus = WindowFixture;

// Looks an action up by its object name; a missing action fails the calling test but still returns
// null, so callers that go on to use the pointer assert on it first.
QAction* Action(qt::MainWindow& w, const char* name) {
    QAction* action = w.findChild<QAction*>(name);
    EXPECT_NE(action, nullptr) << name;
    return action;
}

// Each command's text, in which the character after '&' is its mnemonic, and its exact list of
// shortcuts in order; an empty list means the command must have no shortcut at all.
TEST_F(Menus, EveryCommandHasAMnemonicAndTheCommonOnesAShortcut) {
    const struct {
        const char* name;
        const char* text;
        QList<QKeySequence> keys;
    } cases[] = {
        {"placeMyFleetAction", "Place My &Fleet", {QKeySequence("Ctrl+R")}},
        {"showOddsAction", "Show &Odds", {QKeySequence("Ctrl+H")}},
        {"soundAction", "&Sound", {}},
        {"exitAction", "E&xit", {QKeySequence("Ctrl+Q")}},
        {"cleanPrintAction", "&Clean Print", {}},
        {"printGridAction", "&Print Grid", {}},
        {"newGameAction", "&New Game", {QKeySequence("Ctrl+N"), QKeySequence("F2")}},
        {"howToPlayAction", "&How to Play", {QKeySequence("F1")}},
        {"aboutAction", "&About Vorlane", {}},
    };
    // Asserting here ends the whole test at the first missing action, since the pointer is used on
    // the next lines.
    for (const auto& c : cases) {
        QAction* action = Action(W(), c.name);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), c.text) << c.name;
        EXPECT_EQ(action->shortcuts(), c.keys) << c.name;
    }
    QStringList help;
    // The Help menu must hold exactly these two entries in this order; any extra entry would show
    // up in the list and fail the comparison.
    for (QAction* a : W().findChild<QMenu*>("helpMenu")->actions()) help << a->text();
    EXPECT_EQ(help, QStringList({"&How to Play", "&About Vorlane"}));
    EXPECT_TRUE(Action(W(), "soundAction")->isCheckable());
    // Sound is a switch that starts on.
    EXPECT_TRUE(Action(W(), "soundAction")->isChecked());
    // The odds are off at every start.
    EXPECT_TRUE(Action(W(), "showOddsAction")->isCheckable());
    EXPECT_FALSE(Action(W(), "showOddsAction")->isChecked());
    // The window's own odds flag must agree with the unchecked action.
    EXPECT_FALSE(W().Aids().showOdds);
}

// Place My Fleet can be used only while the player places: not while the
// computer places, in the battle or after it.
TEST_F(Menus, PlaceMyFleetIsThereOnlyWhileThePlayerPlaces) {
    QAction* place = Action(W(), "placeMyFleetAction");
    ASSERT_NE(place, nullptr);
    EXPECT_TRUE(place->isEnabled());
    // Clicking cell 44 of the player's board sets an anchor; the command stays usable with a
    // placement half made.
    Click(0, 44);
    EXPECT_TRUE(place->isEnabled()) << "with an anchor set";
    // Triggering places the rest of the fleet and hands the turn to the computer, leaving the
    // human no ship to place.
    place->trigger();
    EXPECT_FALSE(W().Game().player1Turn);
    EXPECT_FALSE(W().Game().shipToPlace[kHuman]);
    EXPECT_FALSE(place->isEnabled()) << "while the computer places";
    // The computer places while the event loop runs, so the test waits for the battle instead of
    // checking at once.
    ASSERT_TRUE(WaitUntil([&] { return W().Game().battleOn; }));
    EXPECT_FALSE(place->isEnabled()) << "in the battle";
    Press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(place->isEnabled()) << "in a new game";
}

// Each case checks its before condition, presses its keys in order and waits for its after
// condition. All cases share one window and run in sequence, so each before depends on what the
// previous case left: Alt+P prints the lines Alt+C then clears, the two Alt+F, S cases mute and
// unmute, and Ctrl+H turns the odds on for Alt+F, O to turn off. Ctrl+R places the fleet, so the
// last case first starts a new game with Ctrl+N.
TEST_F(Menus, KeysReachTheCommands) {
    // Sets up a state a new game must undo: an anchor shown as smoke on cell 44.
    const auto anchored = [&] {
        Click(0, 44);
        return CellShows(0, 44, Picture::Smoke);
    };
    const auto freshGame = [&] {
        // A new game shows the grid again on that cell and asks for the first ship.
        return CellShows(0, 44, Picture::Grid) && Text(LabelId::PromptLine) == "Place Your 'Aircraft Carrier'.";
    };
    const auto printed = [&] { return !W().Surface()->PrintedLines().empty(); };
    const struct {
        const char* what;
        std::vector<std::pair<int, Qt::KeyboardModifiers>> keys;
        std::function<bool()> before, after;
    } cases[] = {
        {"Ctrl+N", {{Qt::Key_N, Qt::ControlModifier}}, anchored, freshGame},
        {"F2", {{Qt::Key_F2, Qt::NoModifier}}, anchored, freshGame},
        {"Alt+N", {{Qt::Key_N, Qt::AltModifier}}, anchored, freshGame},
        {"Alt+P", {{Qt::Key_P, Qt::AltModifier}}, [&] { return !printed(); }, printed},
        {"Alt+C", {{Qt::Key_C, Qt::AltModifier}}, printed, [&] { return !printed(); }},
        {"Alt+F, S", {{Qt::Key_F, Qt::AltModifier}, {Qt::Key_S, Qt::NoModifier}},
         [&] { return !W().Sound().Muted(); }, [&] { return W().Sound().Muted(); }},
        {"Alt+F, S again", {{Qt::Key_F, Qt::AltModifier}, {Qt::Key_S, Qt::NoModifier}},
         [&] { return W().Sound().Muted(); }, [&] { return !W().Sound().Muted(); }},
        {"Ctrl+H", {{Qt::Key_H, Qt::ControlModifier}}, [&] { return !W().Aids().showOdds; },
         [&] { return W().Aids().showOdds; }},
        {"Alt+F, O", {{Qt::Key_F, Qt::AltModifier}, {Qt::Key_O, Qt::NoModifier}},
         [&] { return W().Aids().showOdds; }, [&] { return !W().Aids().showOdds; }},
        {"Ctrl+R", {{Qt::Key_R, Qt::ControlModifier}}, [&] { return W().Game().player1Turn; },
         [&] { return !W().Game().player1Turn && !W().Game().shipToPlace[kHuman]; }},
        {"Ctrl+N, Alt+F, F",
         {{Qt::Key_N, Qt::ControlModifier}, {Qt::Key_F, Qt::AltModifier}, {Qt::Key_F, Qt::NoModifier}},
         [&] { return true; }, [&] { return !W().Game().player1Turn && !W().Game().shipToPlace[kHuman]; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Asserting stops the chain at the first broken before condition, since every later case
        // would then start from the wrong state.
        ASSERT_TRUE(c.before());
        for (const auto& [key, modifiers] : c.keys) Press(key, modifiers);
        EXPECT_TRUE(WaitUntil(c.after));
    }
}

TEST_F(Menus, TheHelpMenusBoxesOpenFromTheKeyboard) {
    const struct {
        const char* what;
        std::vector<std::pair<int, Qt::KeyboardModifiers>> keys;
        const char* box;
        QStringList says;
    } cases[] = {
        {"F1", {{Qt::Key_F1, Qt::NoModifier}}, "howToPlay",
         {"two clicks", "computer's board", "Very Easy", "Experimental", "ring",
          "arrow keys", "Space, Enter", "Ctrl+N, F2", "Ctrl+Q", "F1"}},
        {"Alt+H, H", {{Qt::Key_H, Qt::AltModifier}, {Qt::Key_H, Qt::NoModifier}}, "howToPlay",
         {"Tab"}},
        {"Alt+H, A", {{Qt::Key_H, Qt::AltModifier}, {Qt::Key_A, Qt::NoModifier}}, "aboutVorlane",
         {QString("Vorlane %1").arg(VORLANE_VERSION), "GPL-3.0-or-later",
          "drawn and synthesized by a program"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QString name;
        // The lambda stores the object name of the active modal widget, which tells which box
        // opened.
        MessageBoxCloser closer([&] { name = QApplication::activeModalWidget()->objectName(); });
        for (const auto& [key, modifiers] : c.keys) Press(key, modifiers);
        // A box that never opens fails this wait instead of hanging the test.
        ASSERT_TRUE(WaitUntil([&] { return !closer.text.isEmpty(); }));
        EXPECT_EQ(name, c.box);
        for (const QString& part : c.says) EXPECT_TRUE(closer.text.contains(part)) << part.toStdString();
        // The window keeps its focus on the board for when it is active
        // again (the offscreen platform has no window manager to do it).
        EXPECT_EQ(W().focusWidget(), W().Board(0));
        // The keys that opened the box have not moved the board's focus off its first cell.
        EXPECT_EQ(W().Board(0)->FocusCell(), 0);
        // The window is made active again before the next case, so that case's key presses reach
        // it.
        W().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&W(), kHangGuardMs));
    }
}

TEST_F(Menus, CtrlQEndsTheProgram) {
    // Exit hides the window at once, with no wait needed before the check.
    Press(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(W().isVisible());
}

}  // namespace
}  // namespace vorlane::testing
