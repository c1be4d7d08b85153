// The program itself, started as a player starts it: it finds its pictures
// beside itself and stops with a clear error when one cannot be read or
// when there is no display; it never aborts or hangs instead.
#include <grp.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include "window/startup_failure.h"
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

// A copy of the program with its folders in a folder of its own. It is
// started from elsewhere: a folder with complete Images as the working
// directory must not stand in for the program's own.
class ProgramCopy {
public:
    ProgramCopy() {
        ok = home_.isValid() && QFile::copy(VORLANE_PROGRAM, Program()) &&
             CopyFolder(SourceFolder("Images"), Path("Images")) &&
             CopyFolder(SourceFolder("FX"), Path("FX"));
        // Readable by every user, for the runs without root's rights.
        ok = ok && ::chmod(QFile::encodeName(home_.path()).constData(), 0755) == 0;
    }

    QString Program() const { return home_.filePath("vorlane"); }
    QString Path(const QString& inside) const { return home_.filePath(inside); }

    struct Outcome {
        bool finished = false;
        QProcess::ExitStatus status = QProcess::CrashExit;
        int code = 0;
        QString error;  // standard error
    };

    // Runs the program on `platform` with `env` on top of the test's own
    // environment (an empty value removes the variable); as user `uid`
    // when it is not -1. Stops it if it has not ended after a minute.
    Outcome Run(const QString& platform, const QList<QPair<QString, QString>>& env = {},
                uid_t uid = static_cast<uid_t>(-1)) const {
        QProcess run;
        run.setProgram(Program());
        run.setWorkingDirectory(VORLANE_SOURCE_DIR);
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("QT_QPA_PLATFORM", platform);
        e.insert("SDL_AUDIODRIVER", "dummy");
        for (const auto& [name, value] : env) {
            if (value.isEmpty()) {
                e.remove(name);
            } else {
                e.insert(name, value);
            }
        }
        if (platform.isEmpty()) e.remove("QT_QPA_PLATFORM");
        run.setProcessEnvironment(e);
        if (uid != static_cast<uid_t>(-1)) {
            run.setChildProcessModifier([uid] {
                // The same user's group; without the supplementary groups.
                if (::setgroups(0, nullptr) != 0 || ::setgid(uid) != 0 || ::setuid(uid) != 0) {
                    ::_exit(125);
                }
            });
        }
        run.start();
        Outcome out;
        out.finished = run.waitForFinished(60000);
        out.status = run.exitStatus();
        out.code = run.exitCode();
        out.error = QString::fromLocal8Bit(run.readAllStandardError());
        return out;
    }

    bool ok = false;

private:
    QTemporaryDir home_;
};

enum class Damage { Missing, Content, Truncated, Folder, NamedPipe, Unreadable };

TEST(Program, APictureThatCannotBeReadStopsItWithTheFileNamed) {
    const struct {
        const char* file;
        Damage damage;
        QByteArray content;
        const char* reason;
    } cases[] = {
        {"Smoke.gif", Damage::Missing, {}, "not found"},
        {"HPatrol Boat.gif", Damage::Content, "GIF89a and then nothing a picture is made of", ""},
        {"HCarrier.gif", Damage::Truncated, {}, "cut short"},
        {"BGWater.gif", Damage::Truncated, {}, "cut short"},
        {"Grid.gif", Damage::Folder, {}, "is a folder"},
        {"FGHit.gif", Damage::NamedPipe, {}, "not a regular file"},
        {"VVorlane.gif", Damage::Unreadable, {}, "permission denied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ProgramCopy copy;
        ASSERT_TRUE(copy.ok);
        const QString broken = copy.Path(QString("Images/") + c.file);
        QFile original(broken);
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        const QByteArray whole = original.readAll();
        original.close();
        ASSERT_TRUE(QFile::remove(broken));
        const QByteArray path = QFile::encodeName(broken);
        uid_t runAs = static_cast<uid_t>(-1);
        switch (c.damage) {
            case Damage::Missing: break;
            case Damage::Content:
            case Damage::Truncated: {
                QFile f(broken);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(c.damage == Damage::Content ? c.content : whole.left(whole.size() / 2));
                break;
            }
            case Damage::Folder: ASSERT_TRUE(QDir().mkdir(broken)); break;
            case Damage::NamedPipe: ASSERT_EQ(::mkfifo(path.constData(), 0644), 0); break;
            case Damage::Unreadable: {
                QFile f(broken);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(whole);
                f.close();
                ASSERT_EQ(::chmod(path.constData(), 0), 0);
                // Root reads any file: run the program as nobody instead.
                if (::geteuid() == 0) runAs = 65534;
                break;
            }
        }

        const ProgramCopy::Outcome out = copy.Run("offscreen", {}, runAs);
        EXPECT_TRUE(out.finished) << "the program did not stop";
        if (!out.finished) continue;
        ASSERT_NE(out.code, 125) << "could not run the program as user " << runAs;
        EXPECT_EQ(out.status, QProcess::NormalExit);
        EXPECT_NE(out.code, 0);
        EXPECT_TRUE(out.error.contains(broken)) << out.error.toStdString();
        EXPECT_TRUE(out.error.contains(c.reason, Qt::CaseInsensitive)) << out.error.toStdString();
    }
}

// Without a window system to show the window on, the program says so in
// one line and ends with a failure status; it does not abort (no core dump).
TEST(Program, WithoutADisplayItSaysSoInOneLine) {
    const QString runtime = QDir::tempPath();
    const struct {
        const char* name;
        const char* platform;  // empty: the platform Qt picks itself
        QList<QPair<QString, QString>> env;
    } cases[] = {
        {"no display at all", "", {}},
        {"an X display nobody serves", "xcb", {{"DISPLAY", ":97"}}},
        {"a Wayland socket that is not there",
         "wayland",
         {{"WAYLAND_DISPLAY", "vorlane-no-such-socket"}, {"XDG_RUNTIME_DIR", runtime}}},
        {"Wayland, then X, neither there", "wayland;xcb",
         {{"WAYLAND_DISPLAY", "vorlane-no-such-socket"}, {"XDG_RUNTIME_DIR", runtime}}},
    };
    ProgramCopy copy;
    ASSERT_TRUE(copy.ok);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QList<QPair<QString, QString>> env = {
            {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"XDG_SESSION_TYPE", ""}};
        env += c.env;
        const ProgramCopy::Outcome out = copy.Run(c.platform, env);
        ASSERT_TRUE(out.finished) << "the program did not stop";
        EXPECT_EQ(out.status, QProcess::NormalExit) << out.error.toStdString();
        EXPECT_NE(out.code, 0);
        const QStringList lines = out.error.trimmed().split('\n');
        EXPECT_EQ(lines.size(), 1) << out.error.toStdString();
        EXPECT_TRUE(lines.front().startsWith("vorlane: cannot open a display: "))
            << out.error.toStdString();
    }
}

// --help (or -h) and --version answer on standard output and end with
// status 0 without a window: they need no display, so they cannot have
// opened one. Output that cannot be written, full or closed, is an error
// (status 1). An option the game does not know is named on standard error
// with a pointer to --help (status 2); Qt's own options, with their
// values, are passed over.
TEST(Program, TheCommandLineIsAnsweredWithoutAWindow) {
    enum class Output { Pipe, Full, Closed };
    const struct {
        QStringList args;
        const char* firstLine;  // on standard output; nullptr: nothing
        const char* error;      // how standard error starts; nullptr: nothing
        Output output;
        int code;
    } cases[] = {
        {{"--help"}, "Usage: vorlane [--help | --version]", nullptr, Output::Pipe, 0},
        {{"-h"}, "Usage: vorlane [--help | --version]", nullptr, Output::Pipe, 0},
        {{"--version"}, "vorlane " VORLANE_VERSION, nullptr, Output::Pipe, 0},
        {{"-platform", "xcb", "--version", "--help"}, "vorlane " VORLANE_VERSION, nullptr, Output::Pipe, 0},
        {{"-style=fusion", "--platform", "offscreen", "-h"}, "Usage: vorlane [--help | --version]", nullptr,
         Output::Pipe, 0},
        {{"--help"}, nullptr, "vorlane: cannot write to standard output", Output::Full, 1},
        {{"--help"}, nullptr, "vorlane: cannot write to standard output", Output::Closed, 1},
        {{"--version"}, nullptr, "vorlane: cannot write to standard output", Output::Closed, 1},
        {{"--bogus"}, nullptr, "vorlane: unknown option '--bogus'; try 'vorlane --help'\n", Output::Pipe, 2},
        {{"-x", "--help"}, nullptr, "vorlane: unknown option '-x'; try 'vorlane --help'\n", Output::Pipe, 2},
        {{"-platform", "-h"}, nullptr, nullptr, Output::Pipe, -1},  // -h is the platform's name: the game starts
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString() + (c.output == Output::Full     ? " >/dev/full"
                                                       : c.output == Output::Closed ? " 1>&-"
                                                                                    : ""));
        QProcess run;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"}) {
            e.remove(name);
        }
        run.setProcessEnvironment(e);
        if (c.output == Output::Full) run.setStandardOutputFile("/dev/full");
        if (c.output == Output::Closed) run.setChildProcessModifier([] { ::close(STDOUT_FILENO); });
        run.start(VORLANE_PROGRAM, c.args);
        ASSERT_TRUE(run.waitForFinished(60000)) << "the program did not stop";
        EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
        const QString out = QString::fromLocal8Bit(run.readAllStandardOutput());
        const QString err = QString::fromLocal8Bit(run.readAllStandardError());
        if (c.code < 0) {
            // No display: the start of the game says so, and names no option.
            EXPECT_TRUE(err.startsWith("vorlane: cannot open a display")) << err.toStdString();
            continue;
        }
        EXPECT_EQ(run.exitCode(), c.code);
        EXPECT_EQ(out.section('\n', 0, 0), c.firstLine ? c.firstLine : "") << out.toStdString();
        if (c.error != nullptr) {
            EXPECT_TRUE(err.startsWith(c.error)) << err.toStdString();
            EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
        } else {
            EXPECT_TRUE(err.isEmpty()) << err.toStdString();
        }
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
