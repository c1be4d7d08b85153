// The program's command-line words, answered before any window system is
// touched: `--help` (or `-h`) prints a short usage and `--version` the
// version, on standard output, as GNU programs do; an option that is
// neither the program's nor one of Qt's (such as -platform) is refused.
// Any other start opens the game.
#pragma once

#include <optional>

namespace vorlane::qt {

// The first option decides, in order: `--help`, `-h` or `--version` prints
// its answer and gives the exit status, 0, or 1 when standard output cannot
// be written (also when it is closed, so call this before standard streams
// are opened on /dev/null); an option the program does not know gives a
// line on standard error naming it and pointing to --help, and status 2.
// Qt's own options, with their values, are passed over. Nothing when the
// game is to start.
std::optional<int> AnswerCommandLine(int argc, const char* const* argv);

}  // namespace vorlane::qt
