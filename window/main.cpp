// The program: finds its pictures and sounds (beside itself, or in the data
// folder of an installed copy), loads the pictures, opens the main window
// and runs until the window closes.
#include <cstdlib>
#include <memory>
#include <string>

#include <QApplication>
#include <QDir>

#include "game/random.h"
#include "window/application.h"
#include "window/command_line.h"
#include "window/data_folder.h"
#include "window/display_failure.h"
#include "window/freed_memory.h"
#include "window/fonts.h"
#include "window/main_window.h"
#include "window/qt_threads.h"
#include "window/standard_streams.h"
#include "window/startup_failure.h"

namespace {

// Without a thread for Qt the window could not be drawn, nor the program
// ended: one line and exit status 2, at once.
[[noreturn]] void StopWithoutThreads(const std::string& why) {
    vorlane::qt::ReportStartupFailure(QString::fromStdString("cannot start: no thread can be created: " + why), false);
    std::_Exit(2);
}

}  // namespace

int main(int argc, char* argv[]) {
    // --help and --version are answered without a window, on standard
    // output as it was given: one that is closed cannot take the answer.
    // Nothing here opens a file.
    if (const auto status = vorlane::qt::AnswerCommandLine(argc, argv)) return *status;
    // Before anything else: no library may write into another file.
    vorlane::qt::OpenClosedStandardStreams();
    vorlane::qt::EndOnOutOfMemory();
    vorlane::qt::SetUpHeaps();
    // Before the window system: Qt's painting must never wait for a thread
    // that a process or memory limit keeps from starting.
    std::string noThread;
    if (!vorlane::qt::KeepPaintingThread(noThread)) StopWithoutThreads(noThread);

    // Without a display this ends the program with a clear line.
    const std::unique_ptr<QApplication> app = vorlane::qt::CreateApplication(argc, argv);
    vorlane::qt::PrepareApplication(*app);

    // Found from the program's own folder, wherever it is started from.
    QString error;
    const auto dataFolder = vorlane::qt::FindDataFolder(
        vorlane::qt::DataFolderCandidates(QCoreApplication::applicationDirPath()), error);
    std::optional<vorlane::qt::PictureTable> pictures;
    if (dataFolder) {
        // The pictures are read on a second thread while this one makes
        // the window's fonts ready.
        pictures = vorlane::qt::PictureTable::LoadAlongside(QDir(*dataFolder).filePath("Images"), error,
                                                            vorlane::qt::PrepareWindowFonts);
    }
    if (!pictures) {
        vorlane::qt::ReportStartupFailure(error, vorlane::qt::CanShowMessageBoxes());
        return 2;
    }

    // Qt starts its D-Bus thread while the window is built, and would wait
    // for ever for one that cannot start.
    if (!vorlane::qt::CanCreateThread(noThread)) StopWithoutThreads(noThread);

    vorlane::ClockRandom random;
    vorlane::qt::MainWindow window(random, *pictures, QDir(*dataFolder).filePath("FX"));
    window.show();
    return QApplication::exec();
}
