// A task run alongside the window's thread, where a thread can be had.
#pragma once

#include <future>
#include <system_error>
#include <utility>

namespace vorlane::qt {

// Starts `task` on a thread of its own. Where no thread can be created (a
// process or memory limit), the task runs instead on the thread that asks
// for its result, when it asks: later, never lost, and nothing aborts.
template <typename Task>
auto Alongside(Task task) {
    try {
        return std::async(std::launch::async, task);
    } catch (const std::system_error&) {
        return std::async(std::launch::deferred, std::move(task));
    }
}

}  // namespace vorlane::qt
