#include "window/qt_threads.h"

#include <memory>
#include <system_error>
#include <thread>

#include <QSemaphore>
#include <QThreadPool>

namespace vorlane::qt {
namespace {

// How long the pool's thread may take to run its first task: a thread
// starts within milliseconds; this only bounds the wait for one that Qt
// could not create after all.
constexpr int kStartWaitMs = 10000;

}  // namespace

bool CanCreateThread(std::string& error) {
    try {
        std::thread([] {}).join();
        return true;
    } catch (const std::system_error& e) {
        error = e.code().message();
        return false;
    }
}

bool KeepPaintingThread(std::string& error) {
    // Qt cannot be asked whether a thread will start: a thread of our own
    // is tried first, so that Qt's pool is not left with one that did not.
    if (!CanCreateThread(error)) return false;
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setExpiryTimeout(-1);  // its thread never ends
    pool->setMaxThreadCount(1);  // and the pool never asks for another
    const auto started = std::make_shared<QSemaphore>();
    pool->start([started] { started->release(); });
    if (started->tryAcquire(1, kStartWaitMs)) return true;
    error = "Qt's painting thread did not start";
    return false;
}

}  // namespace vorlane::qt
