// The program itself, started as a player starts it: it finds its pictures
// beside itself and stops with a clear error when one cannot be read.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include "ui/qt/startup_failure.h"
#include "window/window_support.h"

namespace vorlane::testing {
namespace {

bool CopyFolder(const QString& from, const QString& to) {
    if (!QDir().mkpath(to)) return false;
    const QDir source(from);
    for (const QString& name : source.entryList(QDir::Files)) {
        if (!QFile::copy(source.filePath(name), QDir(to).filePath(name))) return false;
    }
    return true;
}

TEST(Program, APictureThatCannotBeReadStopsItWithTheFileNamed) {
    const struct {
        const char* file;
        QByteArray content;  // empty: the file is missing
        const char* reason;
    } cases[] = {
        {"Smoke.gif", {}, "not found"},
        {"HPatrol Boat.gif", "GIF89a and then nothing a picture is made of", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // A copy of the program with its folders, started from elsewhere:
        // a folder with complete Images as the working directory must not
        // stand in for the program's own.
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        const QString program = home.filePath("vorlane");
        ASSERT_TRUE(QFile::copy(VORLANE_PROGRAM, program));
        ASSERT_TRUE(CopyFolder(SourceFolder("Images"), home.filePath("Images")));
        ASSERT_TRUE(CopyFolder(SourceFolder("FX"), home.filePath("FX")));
        const QString broken = home.filePath(QString("Images/") + c.file);
        ASSERT_TRUE(QFile::remove(broken));
        if (!c.content.isEmpty()) {
            QFile f(broken);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.content);
        }

        QProcess run;
        run.setProgram(program);
        run.setWorkingDirectory(VORLANE_SOURCE_DIR);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("SDL_AUDIODRIVER", "dummy");
        run.setProcessEnvironment(env);
        run.start();
        ASSERT_TRUE(run.waitForFinished(60000)) << "the program did not stop";
        EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
        EXPECT_NE(run.exitCode(), 0);
        const QString error = QString::fromLocal8Bit(run.readAllStandardError());
        EXPECT_TRUE(error.contains(broken)) << error.toStdString();
        EXPECT_TRUE(error.contains(c.reason, Qt::CaseInsensitive)) << error.toStdString();
    }
}

TEST(Program, AStartUpFailureIsACriticalBoxOnAScreen) {
    MessageBoxCloser box;
    qt::ReportStartupFailure("Cannot load the picture \"Images/Grid.gif\": File not found.", true);
    EXPECT_EQ(box.text, "Cannot load the picture \"Images/Grid.gif\": File not found.");
    EXPECT_EQ(box.icon, QMessageBox::Critical);
}

}  // namespace
}  // namespace vorlane::testing
