// The keys of the game: one table, which the How to Play box shows in the
// player's language and which the README and the manual page list too (a
// test holds them to it).
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace vorlane::qt {

// The command a row's keys are the shortcuts of, if any: a menu entry's,
// or (TakeBack) the window's own.
enum class KeyCommand { None, NewGame, Exit, HowToPlay, PlaceMyFleet, ShowOdds, TakeBack };

struct KeyRow {
    // The keys, ", " between two, as the README and the manual page write
    // them: Qt's names for keys ("Shift+Tab", "Ctrl+N"), shown in the
    // player's language with Qt's own translations, or a phrase of the
    // "Keys" context ("arrow keys").
    const char* Keys;
    const char* Does;  // in the "Keys" context
    KeyCommand Command = KeyCommand::None;
};

inline constexpr KeyRow kKeyRows[] = {
    {"Tab, Shift+Tab",
     QT_TRANSLATE_NOOP("Keys",
                       "go to your board, the computer's board, the level buttons and the move log")},
    {QT_TRANSLATE_NOOP("Keys", "arrow keys"), QT_TRANSLATE_NOOP("Keys", "move the framed cell of the board")},
    {"Home, End",
     QT_TRANSLATE_NOOP("Keys", "go to the first or last cell of the row; with Ctrl, of the board")},
    {"Space, Enter",
     QT_TRANSLATE_NOOP("Keys",
                       "what a click on the framed cell does: an anchor or a direction while placing, "
                       "a shot at the computer's board")},
    {"Esc", QT_TRANSLATE_NOOP("Keys", "take back the anchor of the ship you are placing"), KeyCommand::TakeBack},
    {"Ctrl+N, F2", QT_TRANSLATE_NOOP("Keys", "New Game"), KeyCommand::NewGame},
    {"Ctrl+R", QT_TRANSLATE_NOOP("Keys", "Place My Fleet (the ships you have not placed yet, at random)"),
     KeyCommand::PlaceMyFleet},
    {"Ctrl+H", QT_TRANSLATE_NOOP("Keys", "Show Odds (the chance of a ship in each cell of the computer's board)"),
     KeyCommand::ShowOdds},
    {"Ctrl+Q", QT_TRANSLATE_NOOP("Keys", "Exit"), KeyCommand::Exit},
    {"F1", QT_TRANSLATE_NOOP("Keys", "How to Play"), KeyCommand::HowToPlay},
    {QT_TRANSLATE_NOOP("Keys", "Alt"),
     QT_TRANSLATE_NOOP("Keys", "with the underlined letter of a menu: opens that menu")},
};

// A row's keys in the player's language ("Umschalt+Tab").
QString KeysShown(const KeyRow& row);

// The shortcuts of a menu command: the keys of its row; none for None.
QList<QKeySequence> ShortcutsOf(KeyCommand command);

// Every row, one a line: "Tab, Shift+Tab: go to your board, ...".
QString KeyListText();

}  // namespace vorlane::qt
