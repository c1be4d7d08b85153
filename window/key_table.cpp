#include "window/key_table.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QStringList>

namespace vorlane::qt {
namespace {

// A key Qt can name reads as Qt names it in the player's language; "Alt"
// alone is a modifier, no key, and is named as the keyboard labels it.
QString KeyShown(const QString& key) {
    if (key != "Alt") {
        const QKeySequence sequence = QKeySequence::fromString(key, QKeySequence::PortableText);
        if (sequence.count() == 1 && sequence.toString(QKeySequence::PortableText) == key) {
            return sequence.toString(QKeySequence::NativeText);
        }
    }
    return QCoreApplication::translate("Keys", key.toUtf8().constData());
}

}  // namespace

QString KeysShown(const KeyRow& row) {
    QStringList keys;
    for (const QString& key : QString::fromLatin1(row.Keys).split(", ")) keys << KeyShown(key);
    return keys.join(", ");
}

QList<QKeySequence> ShortcutsOf(KeyCommand command) {
    QList<QKeySequence> shortcuts;
    if (command == KeyCommand::None) return shortcuts;
    for (const KeyRow& row : kKeyRows) {
        if (row.Command != command) continue;
        for (const QString& key : QString::fromLatin1(row.Keys).split(", ")) {
            shortcuts << QKeySequence::fromString(key, QKeySequence::PortableText);
        }
    }
    return shortcuts;
}

QString KeyListText() {
    QStringList lines;
    for (const KeyRow& row : kKeyRows) {
        lines << QCoreApplication::translate("Keys", "%1: %2")
                     .arg(KeysShown(row), QCoreApplication::translate("Keys", row.Does));
    }
    return lines.join('\n');
}

}  // namespace vorlane::qt
