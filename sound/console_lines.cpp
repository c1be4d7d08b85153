#include "sound/console_lines.h"

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

namespace vorlane {

bool KeepOwnStandardStreams() { return ::unshare(CLONE_FILES) == 0; }

void SilenceOwnStandardError() {
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    ::dup2(nowhere, STDERR_FILENO);
    ::close(nowhere);
}

}  // namespace vorlane
