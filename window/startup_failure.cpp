#include "window/startup_failure.h"

#include <cstdio>

#include <QGuiApplication>

#include "window/message_box.h"

namespace vorlane::qt {

void ReportStartupFailure(const QString& line, bool showBox) {
    std::fprintf(stderr, "vorlane: %s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
    if (showBox) ShowMessageBox(nullptr, "startupFailure", QMessageBox::Critical, "Vorlane", line);
}

bool CanShowMessageBoxes() {
    const QString platform = QGuiApplication::platformName();
    return platform != "offscreen" && platform != "minimal";
}

}  // namespace vorlane::qt
