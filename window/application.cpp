#include "window/application.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include "window/translations.h"

static void RegisterVorlaneResources() { Q_INIT_RESOURCE(vorlane); }

namespace vorlane::qt {

void RegisterBuiltInPictures() {
    static const bool registered = (RegisterVorlaneResources(), true);
    (void)registered;
}

QIcon ProgramIcon() {
    RegisterBuiltInPictures();
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        icon.addFile(QString(":/icon%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

void PrepareApplication(QApplication& app) {
    RegisterBuiltInPictures();
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setPalette(QApplication::style()->standardPalette());
    app.setWindowIcon(ProgramIcon());
    app.setApplicationName("Vorlane");
    // The desktop entry's id: a desktop shell matches the window to the
    // menu entry and its themed icon by it (on Wayland, by nothing else).
    QGuiApplication::setDesktopFileName(VORLANE_APP_ID);
    // The desktop's language; English under C and every English locale.
    InstallTranslations(app);
}

}  // namespace vorlane::qt
