// The program's only command-line words, answered before any window system
// is touched: `--help` prints a short usage and `--version` the version, on
// standard output, as GNU programs do. Any other start opens the game (the
// window system's own options, such as -platform, are Qt's).
#pragma once

#include <optional>

namespace vorlane::qt {

// When the arguments hold `--help` or `--version` (the first of them
// counts), prints the answer and returns the exit status: 0, or 1 when
// standard output cannot be written. Nothing otherwise.
std::optional<int> AnswerCommandLine(int argc, const char* const* argv);

}  // namespace vorlane::qt
