// The program: loads the pictures from the Images folder beside it, opens
// the main window and runs until the window closes.
#include <QApplication>
#include <QDir>

#include "game/random.h"
#include "ui/qt/application.h"
#include "ui/qt/main_window.h"
#include "ui/qt/startup_failure.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    vorlane::qt::PrepareApplication(app);

    // Pictures and sounds lie beside the program, wherever it is started from.
    const QDir programFolder(QCoreApplication::applicationDirPath());
    QString error;
    const auto pictures = vorlane::qt::PictureTable::Load(programFolder.filePath("Images"), error);
    if (!pictures) {
        vorlane::qt::ReportStartupFailure(error, vorlane::qt::CanShowMessageBoxes());
        return 2;
    }

    vorlane::ClockRandom random;
    vorlane::qt::MainWindow window(random, *pictures, programFolder.filePath("FX"));
    window.show();
    return QApplication::exec();
}
