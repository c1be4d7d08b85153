/*
 * Builds the Help menu's two texts from paragraphs marked for translation and shows each in a
 * modal information box over the given parent. How to Play translates its paragraphs, then adds
 * the key table's list under a "Keys:" heading. About opens with the program's name and version,
 * then its own paragraphs. Both join their paragraphs with a blank line between them.
 */
#include "window/help_boxes.h"

#include <QCoreApplication>

#include "window/key_table.h"
#include "window/message_box.h"

namespace vorlane::qt {
namespace {

// QT_TRANSLATE_NOOP only marks a string for extraction; the lookup happens here, when a box is
// built, so it uses whatever translation is loaded then. A string with no translation comes back
// as its English source.
QString Tr(const char* source) { return QCoreApplication::translate("Help", source); }

// How to Play, a paragraph each; the list of keys follows them.
constexpr const char* kHowToPlay[] = {
    QT_TRANSLATE_NOOP("Help",
                      "Place your fleet on your board, the upper-left one: Carrier (5 cells), Vorlane (4), "
                      "Submarine (3), Destroyer (3) and Patrol Boat (2), in this order. Each ship takes two "
                      "clicks: the cell where it begins, then a cell beside it that gives its direction. A ship "
                      "that would leave the board or cross another ship is refused; place it again."),
    QT_TRANSLATE_NOOP("Help",
                      "Then the computer places its fleet and the battle begins. Fire by clicking a cell of the "
                      "computer's board, the lower-right one: one shot a turn, hit or miss, and the computer "
                      "fires back at your board. Sink all five ships before the computer sinks yours."),
    QT_TRANSLATE_NOOP("Help",
                      "The computer's level can be changed at any time. Very Easy fires at random; Easy also "
                      "fires around its hits; Normal and Hard follow lines of hits, and Hard searches on a "
                      "checkerboard in between; Very Hard counts the ways the ships still afloat can lie; "
                      "Experimental hunts with weighted ship shapes, smallest ships first."),
    QT_TRANSLATE_NOOP("Help", "The light-green ring on your board marks the cell the computer fired at last."),
};

// About, after the name and version.
constexpr const char* kAbout[] = {
    QT_TRANSLATE_NOOP("Help", "A naval grid game: your fleet against the computer's."),
    QT_TRANSLATE_NOOP("Help",
                      "Licence: GNU General Public License, version 3 or any later version (GPL-3.0-or-later)."),
    QT_TRANSLATE_NOOP("Help",
                      "The game's pictures and sounds are its own, drawn and synthesized by a program that "
                      "comes with its source code."),
};

}  // namespace

// Built again on each call, so a box opened after the language changes shows the new one.
QString HowToPlayText() {
    QStringList paragraphs;
    for (const char* p : kHowToPlay) paragraphs << Tr(p);
    // KeyListText puts one row per line with single line breaks, so the whole list stays a single
    // paragraph under its heading.
    paragraphs << Tr(QT_TRANSLATE_NOOP("Help", "Keys:")) + '\n' + KeyListText();
    return paragraphs.join("\n\n");
}

QString AboutText() {
    // The name and version are never translated: VORLANE_VERSION is joined to the literal at
    // compile time.
    QStringList paragraphs{QStringLiteral("Vorlane " VORLANE_VERSION)};
    for (const char* p : kAbout) paragraphs << Tr(p);
    return paragraphs.join("\n\n");
}

void ShowHowToPlay(QWidget* parent) {
    ShowMessageBox(parent, "howToPlay", QMessageBox::Information, Tr(QT_TRANSLATE_NOOP("Help", "How to Play")),
                   HowToPlayText());
}

void ShowAbout(QWidget* parent) {
    ShowMessageBox(parent, "aboutVorlane", QMessageBox::Information, Tr(QT_TRANSLATE_NOOP("Help", "About Vorlane")),
                   AboutText());
}

}  // namespace vorlane::qt
