/*
 * Scans the arguments before the application object exists. It answers help and version itself and
 * refuses unknown options. Qt's options are recognised from a table, so they pass over, together
 * with the word after those that take a value. Print writes and flushes standard output and
 * reports any failure on standard error with errno's text.
 */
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
    "  -h, --help  print this help and exit\n"
    "  --version   print the version and exit\n"
    "\n"
    "Qt's own options (such as -platform and -style) are taken as well.\n"
    "Exit status: 0 when the window is closed, 2 for an unknown option, when\n"
    "no display can be opened or a picture cannot be read. See vorlane(6).\n";

// Qt's documented options, which QApplication takes from the command line
// itself; those marked take the next word as their value, unless they are
// written "-option=value".
struct QtOption {
    std::string_view name;
    bool takesValue;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},  {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qmljsdebugger", false}, {"qwindowgeometry", true}, {"qwindowicon", true}, {"qwindowtitle", true},
    {"reverse", false},  {"session", true},            {"display", true},       {"geometry", true},
    {"style", true},     {"stylesheet", true},         {"widgetcount", false},
};

// The Qt option `word` names (written with one dash or two), if any.
const QtOption* QtOptionOf(std::string_view word) {
    // The caller passes only words that start with a dash, so "-platform" and "--platform" both
    // reduce to "platform".
    word.remove_prefix(word.starts_with("--") ? 2 : 1);
    // "-style=fusion" gives "style". Without '=', find returns npos and substr keeps the whole
    // word.
    const std::string_view name = word.substr(0, word.find('='));
    for (const QtOption& option : kQtOptions) {
        if (option.name == name) return &option;
    }
    return nullptr;
}

constexpr const char* kVersion =
    "vorlane " VORLANE_VERSION "\n"
    "Copyright 2026 The Vorlane developers.\n"
    "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

int Print(const char* text) {
    const bool written = std::fputs(text, stdout) >= 0;
    // Output can be buffered, so a failed write may show up only at the flush. Both results are
    // checked.
    if (std::fflush(stdout) == 0 && written) return 0;
    std::fprintf(stderr, "vorlane: cannot write to standard output: %s\n", std::strerror(errno));
    return 1;
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view word(argv[i]);
        // Help and version are checked before the other tests, so either one answers wherever it
        // stands among the options.
        if (word == "--help" || word == "-h") return Print(kUsage);
        if (word == "--version") return Print(kVersion);
        if (word == "--") break;  // the end of the options
        // Words without a dash are skipped and not refused.
        if (!word.starts_with('-')) continue;
        if (const QtOption* option = QtOptionOf(word)) {
            // "-style fusion" skips "fusion", and "-style=fusion" skips nothing. In "-style
            // --help" the "--help" is taken as the style's value and is never answered.
            if (option->takesValue && word.find('=') == std::string_view::npos) ++i;
            continue;
        }
        std::fprintf(stderr, "vorlane: unknown option '%s'; try 'vorlane --help'\n", argv[i]);
        return 2;
    }
    return std::nullopt;
}

}  // namespace vorlane::qt
