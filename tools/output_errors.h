// Output that did not reach its place is an error of the tool, not a
// success: a full disk, a closed pipe, a device that refuses writes.
#pragma once

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace vorlane::tools {

// Flushes standard output and tells whether everything written to it so
// far (through stdio or std::cout) arrived; if not, says so on standard
// error as "<program>: cannot write the output: <reason>".
// std::cout writes through stdio here (the default), so the one flush of
// stdout sends both and leaves the reason of a failure in errno.
inline bool OutputWritten(const char* program) {
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    const int error = errno;
    if (flushed && !std::ferror(stdout) && std::cout.good()) return true;
    std::fprintf(stderr, "%s: cannot write the output: %s\n", program,
                 std::strerror(error != 0 ? error : EIO));
    return false;
}

}  // namespace vorlane::tools
