// The keys are listed once, in the key table the How to Play box shows;
// the README and the manual page list the same keys, row by row.
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include "ui/qt/help_boxes.h"
#include "ui/qt/key_table.h"

namespace vorlane::testing {
namespace {

QStringList Lines(const char* file) {
    QFile f(QString("%1/%2").arg(VORLANE_SOURCE_DIR, file));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << file;
    return QString::fromUtf8(f.readAll()).split('\n');
}

QStringList TableKeys() {
    QStringList keys;
    for (const qt::KeyRow& row : qt::kKeyRows) keys << row.Keys;
    return keys;
}

// The first column of the README's table under "| key | does |".
QStringList ReadmeKeys() {
    const QStringList lines = Lines("README.md");
    QStringList keys;
    qsizetype i = lines.indexOf("| key | does |");
    EXPECT_GE(i, 0) << "the README has no key table";
    if (i < 0) return keys;
    for (i += 2; i < lines.size() && lines[i].startsWith('|'); ++i) keys << lines[i].section('|', 1, 1).trimmed();
    return keys;
}

// The tags of the .TP paragraphs of the manual page's KEYS section, as
// they read: `.BR Tab ", " Shift+Tab` is "Tab, Shift+Tab".
QStringList ManualKeys() {
    const QStringList lines = Lines("data/vorlane.6.in");
    QStringList keys;
    qsizetype i = lines.indexOf(".SH KEYS");
    EXPECT_GE(i, 0) << "the manual page has no KEYS section";
    if (i < 0) return keys;
    const QRegularExpression word(R"re("([^"]*)"|(\S+))re");
    for (++i; i + 1 < lines.size() && !lines[i].startsWith(".SH"); ++i) {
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
