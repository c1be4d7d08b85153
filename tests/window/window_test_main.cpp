// The window tests' entry: one application for all tests, set up as the
// program sets up its own.
#include <QApplication>

#include <gtest/gtest.h>

#include "window/application.h"

int main(int argc, char* argv[]) {
#ifdef VORLANE_TEST_PLATFORM
    // Listing and running the tests needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", VORLANE_TEST_PLATFORM);
#endif
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    // The tests read the window's English texts, whatever the language of
    // the machine; the window.language_* tests name the language they start in.
    if (qEnvironmentVariableIsEmpty("VORLANE_TEST_LANGUAGE")) {
        qputenv("LC_ALL", "C.UTF-8");
        qputenv("LANGUAGE", "");
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    vorlane::qt::PrepareApplication(app);
    return RUN_ALL_TESTS();
}
