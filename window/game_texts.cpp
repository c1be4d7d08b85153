#include "window/game_texts.h"

#include <optional>

#include <QCoreApplication>

namespace vorlane::qt {
namespace {

// The core's texts as it writes them. A text not listed here is shown as
// it is: the board headers' and the status panel's "P1" and "P2" (the
// move log, a record that is not translated, names the sides so too), the
// title "VORLANE" and the game's name, the turn markers, the move log's
// lines of moves and the grid print. The move log's first line, before
// any move, is shown in the player's language.
const char* const kTexts[] = {
    // The turn line.
    QT_TRANSLATE_NOOP("GameText", "Player 1's Turn"),
    QT_TRANSLATE_NOOP("GameText", "AI's Turn"),
    //: Two blanks after the first sentence, as in the English text.
    QT_TRANSLATE_NOOP("GameText", "Game Over!  P1 Wins!"),
    //: Two blanks after the first sentence, as in the English text.
    QT_TRANSLATE_NOOP("GameText", "Game Over!  P2 Wins!"),
    // The prompt line: placing, refusals, the battle, sinkings.
    //: The prompt at the start of a game.
    QT_TRANSLATE_NOOP("GameText", "Place Your 'Aircraft Carrier'."),
    QT_TRANSLATE_NOOP("GameText", "Place Your 'Carrier'."),
    QT_TRANSLATE_NOOP("GameText", "Place Your 'Vorlane'."),
    QT_TRANSLATE_NOOP("GameText", "Place Your 'Submarine'."),
    QT_TRANSLATE_NOOP("GameText", "Place Your 'Destroyer'."),
    QT_TRANSLATE_NOOP("GameText", "Place Your 'Patrol Boat'."),
    //: After the first click of a ship: the second click gives its direction.
    QT_TRANSLATE_NOOP("GameText", "Pick The 'Direction'."),
    //: A ship refused: it would cross another ship, or the cell is taken.
    QT_TRANSLATE_NOOP("GameText", "Error."),
    //: A ship refused: it would leave the board.
    QT_TRANSLATE_NOOP("GameText", "I Can't Let You Do That Sir."),
    QT_TRANSLATE_NOOP("GameText", "You can't place your Vorlane because it is collided with another ship."),
    QT_TRANSLATE_NOOP("GameText", "Battle!"),
    QT_TRANSLATE_NOOP("GameText", "P1 'Carrier' is down!"),
    QT_TRANSLATE_NOOP("GameText", "P2 'Carrier' is down!"),
    QT_TRANSLATE_NOOP("GameText", "P1 'Vorlane' is down!"),
    QT_TRANSLATE_NOOP("GameText", "P2 'Vorlane' is down!"),
    QT_TRANSLATE_NOOP("GameText", "P1 'Submarine' is down!"),
    QT_TRANSLATE_NOOP("GameText", "P2 'Submarine' is down!"),
    QT_TRANSLATE_NOOP("GameText", "P1 'Destroyer' is down!"),
    QT_TRANSLATE_NOOP("GameText", "P2 'Destroyer' is down!"),
    QT_TRANSLATE_NOOP("GameText", "P1 'Patrol Boat' is down!"),
    QT_TRANSLATE_NOOP("GameText", "P2 'Patrol Boat' is down!"),
    // The ships: the fleet status and the cells' words.
    //: The ship of 5 cells.
    QT_TRANSLATE_NOOP("GameText", "Carrier"),
    //: The ship class of 4 cells; Vorlane is also the game's name.
    QT_TRANSLATE_NOOP("GameText", "Vorlane"),
    QT_TRANSLATE_NOOP("GameText", "Submarine"),
    QT_TRANSLATE_NOOP("GameText", "Destroyer"),
    QT_TRANSLATE_NOOP("GameText", "Patrol Boat"),
    // The levels: the option buttons and the header of the computer's board.
    QT_TRANSLATE_NOOP("GameText", "Very Easy"),
    QT_TRANSLATE_NOOP("GameText", "Easy"),
    QT_TRANSLATE_NOOP("GameText", "Normal"),
    QT_TRANSLATE_NOOP("GameText", "Hard"),
    QT_TRANSLATE_NOOP("GameText", "Very Hard"),
    QT_TRANSLATE_NOOP("GameText", "Experimental"),
    //: The heading of the move log.
    QT_TRANSLATE_NOOP("GameText", "Moves"),
    //: The move log's first line, before any shot: no moves yet. The colons
    //: and blanks around the word stay, as in the lines of the moves.
    QT_TRANSLATE_NOOP("GameText", ": None :"),
    QT_TRANSLATE_NOOP("GameText", "AI Difficulty Incorrect."),
    // What a screen reader says of a board and its cells ("Your board, E6,
    // Carrier, hit").
    QT_TRANSLATE_NOOP("GameText", "Your board"),
    QT_TRANSLATE_NOOP("GameText", "Computer's board"),
    //: A cell of water not fired at.
    QT_TRANSLATE_NOOP("GameText", "water"),
    //: The first cell of a ship being placed, waiting for its direction.
    QT_TRANSLATE_NOOP("GameText", "anchor"),
    //: A hit on a ship the window does not show (the computer's).
    QT_TRANSLATE_NOOP("GameText", "hit"),
    QT_TRANSLATE_NOOP("GameText", "miss"),
    QT_TRANSLATE_NOOP("GameText", "Carrier, hit"),
    QT_TRANSLATE_NOOP("GameText", "Carrier, sunk"),
    QT_TRANSLATE_NOOP("GameText", "Vorlane, hit"),
    QT_TRANSLATE_NOOP("GameText", "Vorlane, sunk"),
    QT_TRANSLATE_NOOP("GameText", "Submarine, hit"),
    QT_TRANSLATE_NOOP("GameText", "Submarine, sunk"),
    QT_TRANSLATE_NOOP("GameText", "Destroyer, hit"),
    QT_TRANSLATE_NOOP("GameText", "Destroyer, sunk"),
    QT_TRANSLATE_NOOP("GameText", "Patrol Boat, hit"),
    QT_TRANSLATE_NOOP("GameText", "Patrol Boat, sunk"),
};

// Captions with one varying part, %1: a number, or a level's caption,
// which is translated in its turn.
const char* const kPatterns[] = {
    QT_TRANSLATE_NOOP("GameText", "Wins: %1"),
    QT_TRANSLATE_NOOP("GameText", "Losses: %1"),
    //: The shots fired at a board so far.
    QT_TRANSLATE_NOOP("GameText", "Moves Made: %1"),
    //: The header of the computer's board with its level, "P2 (Normal)".
    QT_TRANSLATE_NOOP("GameText", "P2 (%1)"),
};

QString Translate(const char* source) { return QCoreApplication::translate(kGameTextContext, source); }

// The varying part of `text` if it follows `pattern`.
std::optional<QString> PartOf(const QString& text, const char* pattern) {
    const QString p = QString::fromLatin1(pattern);
    const qsizetype at = p.indexOf(QLatin1String("%1"));
    const QString before = p.left(at), after = p.mid(at + 2);
    if (text.size() <= before.size() + after.size() || !text.startsWith(before) || !text.endsWith(after)) {
        return std::nullopt;
    }
    return text.mid(before.size(), text.size() - before.size() - after.size());
}

}  // namespace

const char* SourceOf(const std::string& english) {
    for (const char* source : kTexts) {
        if (english == source) return source;
    }
    const QString text = QString::fromStdString(english);
    for (const char* pattern : kPatterns) {
        if (PartOf(text, pattern)) return pattern;
    }
    return nullptr;
}

QString Shown(const std::string& english) {
    const char* source = SourceOf(english);
    if (source == nullptr) return QString::fromStdString(english);
    if (english == source) return Translate(source);
    const QString part = *PartOf(QString::fromStdString(english), source);
    return Translate(source).arg(Shown(part.toStdString()));
}

const std::vector<const char*>& TranslatedGameTexts() {
    static const std::vector<const char*> all = [] {
        std::vector<const char*> v(std::begin(kTexts), std::end(kTexts));
        v.insert(v.end(), std::begin(kPatterns), std::end(kPatterns));
        return v;
    }();
    return all;
}

}  // namespace vorlane::qt
