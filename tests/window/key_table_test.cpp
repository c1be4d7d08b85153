// The keys are listed once, in the key table the How to Play box shows;
// the README and the manual page list the same keys, row by row.
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include "window/help_boxes.h"
#include "window/key_table.h"
#include "window/window_support.h"

namespace vorlane::testing {
namespace {

// The lines after the line `heading` of a file of the source tree.
QStringList LinesAfter(const char* file, const char* heading) {
    const QStringList lines = SourceText(file).split('\n');
    const qsizetype i = lines.indexOf(heading);
    EXPECT_GE(i, 0) << file << " has no line " << heading;
    return i < 0 ? QStringList() : lines.mid(i + 1);
}

QStringList TableKeys() {
    QStringList keys;
    for (const qt::KeyRow& row : qt::kKeyRows) keys << row.Keys;
    return keys;
}

// The first column of the README's table under "| key | does |".
QStringList ReadmeKeys() {
    const QStringList lines = LinesAfter("README.md", "| key | does |");
    QStringList keys;  // after the header's rule
    for (qsizetype i = 1; i < lines.size() && lines[i].startsWith('|'); ++i) keys << lines[i].section('|', 1, 1).trimmed();
    return keys;
}

// The tags of the .TP paragraphs of the manual page's KEYS section, as
// they read: `.BR Tab ", " Shift+Tab` is "Tab, Shift+Tab".
QStringList ManualKeys() {
    const QStringList lines = LinesAfter("data/vorlane.6.in", ".SH KEYS");
    QStringList keys;
    const QRegularExpression word(R"re("([^"]*)"|(\S+))re");
    for (qsizetype i = 0; i + 1 < lines.size() && !lines[i].startsWith(".SH"); ++i) {
        if (lines[i] != ".TP") continue;
        const QString tag = lines[i + 1].section(' ', 1);
        QString text;
        for (const auto& m : word.globalMatch(tag)) text += m.captured(1).isNull() ? m.captured(2) : m.captured(1);
        keys << text;
    }
    return keys;
}

TEST(KeyTable, TheReadmeAndTheManualPageListTheKeysOfTheTable) {
    EXPECT_EQ(ReadmeKeys(), TableKeys());
    EXPECT_EQ(ManualKeys(), TableKeys());
}

TEST(KeyTable, TheHowToPlayBoxShowsEveryRow) {
    const QString help = qt::HowToPlayText();
    for (const qt::KeyRow& row : qt::kKeyRows) {
        EXPECT_TRUE(help.contains(QString("%1: %2").arg(row.Keys, row.Does))) << row.Keys;
    }
}

}  // namespace
}  // namespace vorlane::testing
