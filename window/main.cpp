// The program: finds its pictures and sounds (beside itself, or in the data
// folder of an installed copy), loads the pictures, opens the main window
// and runs until the window closes.
#include <memory>

#include <QApplication>
#include <QDir>

#include "game/random.h"
#include "window/application.h"
#include "window/command_line.h"
#include "window/data_folder.h"
#include "window/display_failure.h"
#include "window/fonts.h"
#include "window/main_window.h"
#include "window/standard_streams.h"
#include "window/startup_failure.h"

int main(int argc, char* argv[]) {
    // --help and --version are answered without a window, on standard
    // output as it was given: one that is closed cannot take the answer.
    // Nothing here opens a file.
    if (const auto status = vorlane::qt::AnswerCommandLine(argc, argv)) return *status;
    // Before anything else: no library may write into another file.
    vorlane::qt::OpenClosedStandardStreams();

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

    vorlane::ClockRandom random;
    vorlane::qt::MainWindow window(random, *pictures, QDir(*dataFolder).filePath("FX"));
    window.show();
    return QApplication::exec();
}
