#include "window/display_failure.h"

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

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

// What a connection to a display's socket on this machine finds.
enum class Probe { Answers, Silent, NoConnection };

Probe Connect(const QByteArray& path, QByteArray& failure) {
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0) {
        failure = std::strerror(errno);
        return Probe::NoConnection;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const bool fits = static_cast<std::size_t>(path.size()) < sizeof address.sun_path;
    if (fits) std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    // An abstract name starts with a zero byte and is as long as it is.
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() +
                                               (path.startsWith('\0') ? 0 : 1));
    const bool answers = fits && ::connect(s, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    ::close(s);
    return answers ? Probe::Answers : Probe::Silent;
}

// The display named in the environment whose server takes a connection on
// this machine ("DISPLAY=:1", or the Wayland socket), or, when no socket
// can be made at all, the reason. Nothing for a display that does not
// answer or is not on this machine.
std::optional<QByteArray> AnsweringDisplay(QByteArray& noConnection) {
    const QByteArray x = qgetenv("DISPLAY");
    if (x.startsWith(':') || x.startsWith("unix:")) {
        const QByteArray number = x.mid(x.indexOf(':') + 1).split('.').front();
        const QByteArray path = "/tmp/.X11-unix/X" + number;
        // An X server on Linux listens under an abstract name too.
        for (const QByteArray& name : {QByteArray(1, '\0') + path, path}) {
            const Probe probe = Connect(name, noConnection);
            if (probe == Probe::NoConnection) return std::nullopt;
            if (probe == Probe::Answers) return x;
        }
    }
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    if (!wayland.isEmpty()) {
        const QByteArray path = wayland.startsWith('/') ? wayland : qgetenv("XDG_RUNTIME_DIR") + "/" + wayland;
        if (Connect(path, noConnection) == Probe::Answers) return wayland;
    }
    return std::nullopt;
}

// What this process has run out of, where that can be told: memory under
// a limit of its address space (a modest mapping cannot be had), or open
// files. Empty when neither.
QString RunOutOf(const QByteArray& noConnection) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        constexpr std::size_t kModest = std::size_t{16} << 20;
        void* probe = ::mmap(nullptr, kModest, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (probe == MAP_FAILED) {
            return QString("out of memory (its address space is limited to %1 kB)").arg(limit.rlim_cur / 1024);
        }
        ::munmap(probe, kModest);
    }
    if (!noConnection.isEmpty()) return QString("no connection can be opened: %1").arg(QString(noConnection));
    return {};
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    gHeld.append({type, QByteArray(context.category ? context.category : ""), text});
    if (type != QtFatalMsg) return;
    QByteArray noConnection;
    const std::optional<QByteArray> display = AnsweringDisplay(noConnection);
    const QString ranOut = RunOutOf(noConnection);
    if (display || !ranOut.isEmpty()) {
        const QString where = display ? QString(" on the display %1").arg(QString(*display)) : QString();
        const QString why = ranOut.isEmpty() ? Why() : ranOut + "; " + Why();
        std::fprintf(stderr, "vorlane: cannot start the window system%s: %s\n", where.toLocal8Bit().constData(),
                     why.toLocal8Bit().constData());
    } else {
        std::fprintf(stderr, "vorlane: cannot open a display: %s\n", Why().toLocal8Bit().constData());
    }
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
