/*
 * Writes a start-up failure to standard error and, if asked, to a message box; installs a
 * terminate handler that turns an uncaught std::bad_alloc into one line and exit status 2; and
 * tells whether the platform can show a box.
 */
#include "window/startup_failure.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>

#include <QGuiApplication>

#include "window/message_box.h"

namespace vorlane::qt {

void ReportStartupFailure(const QString& line, bool showBox) {
    std::fprintf(stderr, "vorlane: %s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
    if (showBox) ShowMessageBox(nullptr, "startupFailure", QMessageBox::Critical, "Vorlane", line);
}

namespace {

std::terminate_handler gAbort = nullptr;

// Rethrowing the current exception is how its type is learned; with none in flight, or any other
// type, control falls through to the handler that was replaced.
[[noreturn]] void EndUncaught() {
    try {
        if (const std::exception_ptr uncaught = std::current_exception()) std::rethrow_exception(uncaught);
    } catch (const std::bad_alloc&) {
        std::fputs("vorlane: cannot go on: out of memory\n", stderr);
        std::fflush(stderr);
        std::_Exit(2);
    } catch (...) {
    }
    gAbort();
    std::abort();
}

}  // namespace

void EndOnOutOfMemory() {
    const std::terminate_handler previous = std::set_terminate(EndUncaught);
    // Without this check a second call would record EndUncaught itself as the handler to fall back
    // to, and it would call itself.
    if (previous != EndUncaught) gAbort = previous;
}

bool CanShowMessageBoxes() {
    const QString platform = QGuiApplication::platformName();
    return platform != "offscreen" && platform != "minimal";
}

}  // namespace vorlane::qt
