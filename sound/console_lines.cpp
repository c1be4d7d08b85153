#include "sound/console_lines.h"

#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <signal.h>
#include <unistd.h>

namespace vorlane {

bool KeepOwnStandardStreams() {
    sigset_t every;
    ::sigfillset(&every);
    if (::pthread_sigmask(SIG_BLOCK, &every, nullptr) != 0 || ::unshare(CLONE_FILES) != 0) return false;
    // The copy of the process's table holds every file open now, some of
    // them half made by another thread at this very moment.
    if (::close_range(3, ~0U, 0) != 0) {
        for (int fd = 3, end = ::getdtablesize(); fd < end; ++fd) ::close(fd);
    }
    return true;
}

void SilenceOwnStandardError() {
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    ::dup2(nowhere, STDERR_FILENO);
    ::close(nowhere);
}

}  // namespace vorlane
