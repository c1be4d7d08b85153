#include "window/application.h"

#include <QApplication>
#include <QEvent>
#include <QStyle>
#include <QStyleFactory>

#include "window/freed_memory.h"
#include "window/program_icon.h"
#include "window/translations.h"

static void RegisterVorlaneResources() { Q_INIT_RESOURCE(vorlane); }

namespace vorlane::qt {
namespace {

// What waits until the first frame of the first window has been drawn:
// the program's icon (reading its six pictures, 16 to 256 pixels, and
// handing them to the window system would hold up that frame by a tenth of
// what it costs; the window system is told of it a moment later), then
// giving back to the system the memory the start-up used and freed, which
// the C library's heaps would otherwise keep.
class AfterFirstFrame : public QObject {
public:
    explicit AfterFirstFrame(QApplication& app) : QObject(&app) { app.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // Once: a filter removed gets no event after this one.
            QCoreApplication::instance()->removeEventFilter(this);
            // After the painting of the whole frame, which this event is part of.
            QMetaObject::invokeMethod(
                this, [this] {
                    QApplication::setWindowIcon(ProgramIcon());
                    ReturnFreedMemory();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void RegisterBuiltInPictures() {
    static const bool registered = (RegisterVorlaneResources(), true);
    (void)registered;
}

void PrepareApplication(QApplication& app) {
    RegisterBuiltInPictures();
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setPalette(QApplication::style()->standardPalette());
    new AfterFirstFrame(app);
    app.setApplicationName("Vorlane");
    // The desktop entry's id: a desktop shell matches the window to the
    // menu entry and its themed icon by it (on Wayland, by nothing else).
    QGuiApplication::setDesktopFileName(VORLANE_APP_ID);
    // The desktop's language; English under C and every English locale.
    InstallTranslations(app);
}

}  // namespace vorlane::qt
