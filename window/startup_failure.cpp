#include "window/startup_failure.h"

#include <cstdio>

#include <QGuiApplication>
#include <QMessageBox>

namespace vorlane::qt {

void ReportStartupFailure(const QString& line, bool showBox) {
    std::fprintf(stderr, "vorlane: %s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
    if (showBox) QMessageBox::critical(nullptr, "Vorlane", line);
}

bool CanShowMessageBoxes() {
    const QString platform = QGuiApplication::platformName();
    return platform != "offscreen" && platform != "minimal";
}

}  // namespace vorlane::qt
