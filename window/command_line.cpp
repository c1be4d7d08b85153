#include "window/command_line.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace vorlane::qt {
namespace {

constexpr const char* kUsage =
    "Usage: vorlane [--help | --version]\n"
    "Opens the window of a naval grid game against the computer: place your\n"
    "five ships, then fire at the computer's board until one fleet is sunk.\n"
    "\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n"
    "\n"
    "Exit status: 0 when the window is closed, 2 when no display can be\n"
    "opened or a picture cannot be read. See vorlane(6).\n";

constexpr const char* kVersion =
    "vorlane " VORLANE_VERSION "\n"
    "Copyright 2026 The Vorlane developers.\n"
    "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

int Print(const char* text) {
    const bool written = std::fputs(text, stdout) >= 0;
    if (std::fflush(stdout) == 0 && written) return 0;
    std::fprintf(stderr, "vorlane: cannot write to standard output: %s\n", std::strerror(errno));
    return 1;
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view word(argv[i]);
        if (word == "--help") return Print(kUsage);
        if (word == "--version") return Print(kVersion);
    }
    return std::nullopt;
}

}  // namespace vorlane::qt
