#include "window/display_failure.h"

#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QByteArray>
#include <QList>
#include <QMessageLogger>
#include <QString>
#include <QtGlobal>

namespace vorlane::qt {
namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QList<HeldMessage> gHeld;

bool Unset(const char* name) { return qEnvironmentVariableIsEmpty(name); }

// <why>: what Qt said about the platforms it tried, or, when nothing names
// a display at all, that.
QString Why() {
    if (Unset("QT_QPA_PLATFORM") && Unset("DISPLAY") && Unset("WAYLAND_DISPLAY")) {
        return "neither DISPLAY nor WAYLAND_DISPLAY is set";
    }
    QStringList parts;
    for (const HeldMessage& m : gHeld) {
        // The plugin's own complaint says more than Qt's summary of it.
        if (m.type == QtFatalMsg || m.text.contains("even though it was found")) continue;
        parts << m.text.trimmed();
    }
    return parts.isEmpty() ? QString("the window system could not be started") : parts.join("; ");
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    gHeld.append({type, QByteArray(context.category ? context.category : ""), text});
    if (type != QtFatalMsg) return;
    std::fprintf(stderr, "vorlane: cannot open a display: %s\n", Why().toLocal8Bit().constData());
    std::fflush(stderr);
    // Qt would abort next; nothing of the half-built application is worth
    // tearing down.
    std::_Exit(2);
}

// Passes the held messages on to the handler that was there before.
void PassOn() {
    for (const HeldMessage& m : gHeld) {
        const QMessageLogger logger(nullptr, 0, nullptr, m.category.constData());
        switch (m.type) {
            case QtDebugMsg: logger.debug("%s", qUtf8Printable(m.text)); break;
            case QtInfoMsg: logger.info("%s", qUtf8Printable(m.text)); break;
            case QtWarningMsg: logger.warning("%s", qUtf8Printable(m.text)); break;
            default: logger.critical("%s", qUtf8Printable(m.text)); break;
        }
    }
    gHeld.clear();
}

// Qt's note that a platform it tried first has no plugin installed: on a
// Wayland session Qt tries Wayland before X11, and without qt6-wayland (a
// package the game recommends, not one it needs) it goes on to X11, where
// the game runs as well. That is a normal start, which prints nothing.
bool IsMissingPluginNoteOfAFallback(const HeldMessage& m) {
    return Unset("QT_QPA_PLATFORM") && m.category == "qt.qpa.plugin" &&
           m.text.startsWith("Could not find the Qt platform plugin");
}

}  // namespace

std::unique_ptr<QApplication> CreateApplication(int& argc, char** argv) {
    const QtMessageHandler previous = qInstallMessageHandler(Hold);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    gHeld.removeIf(IsMissingPluginNoteOfAFallback);
    PassOn();
    return app;
}

}  // namespace vorlane::qt
