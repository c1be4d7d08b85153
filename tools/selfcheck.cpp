// vorlane-selfcheck: plays a fixed set of games at every level through the
// game's events, with seeded randomness, and prints what came of them and
// a signature of every board, log and caption along the way. The output
// changes only when the game's behaviour changes.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "arguments.h"
#include "autoplay/autoplay.h"
#include "output_errors.h"
#include "view/texts.h"
#include "view/window_view.h"

namespace {

using namespace vorlane;

// FNV-1a over text.
struct Signature {
    std::uint64_t h = 1469598103934665603ULL;
    void Add(const std::string& s) {
        for (unsigned char c : s) {
            h ^= c;
            h *= 1099511628211ULL;
        }
        h ^= 0xFF;
        h *= 1099511628211ULL;
    }
};

// The boards and tags as "Print Grid" shows them, then the turn and prompt
// lines in English. "Clean Print" wipes the print again, as it found it.
void AddState(Signature& sig, GameState& g) {
    PrintGrid(g);
    for (const std::string& line : g.printedLines) sig.Add(line);
    CleanPrint(g);
    const WindowView view = ViewOf(g);
    sig.Add(English(view.turnLine.text));
    sig.Add(English(view.promptLine.text));
}

constexpr const char* kUsage =
    "usage: vorlane-selfcheck [GAMES]\n"
    "\n"
    "Plays GAMES games (default 20, at most 1000000) at every level through the\n"
    "game's events, with seeded randomness, and prints the outcome per level and\n"
    "a signature of every board, caption and log along the way.\n"
    "Bad arguments: this text on stderr and exit status 2.\n";

constexpr int kDefaultGames = 20;
constexpr int kMaxGames = 1'000'000;

}  // namespace

int main(int argc, char** argv) {
    int games = kDefaultGames;
    try {
        if (argc > 2) throw tools::UsageError("give at most one argument, the number of games");
        if (argc == 2) {
            if (std::string_view(argv[1]) == "--help") {
                std::fputs(kUsage, stdout);
                return tools::OutputWritten("vorlane-selfcheck") ? 0 : 1;
            }
            games = tools::ParseNumber<int>("GAMES", argv[1], 1, kMaxGames);
        }
    } catch (const tools::UsageError& e) {
        std::fprintf(stderr, "vorlane-selfcheck: %s\n\n%s", e.what(), kUsage);
        return 2;
    }
    Signature all;
    std::printf("%-5s %-13s %6s %6s %6s %9s %8s %10s  %s\n", "level", "name", "games", "p1won",
                "p2won", "events", "longest", "computer", "signature");
    for (int level = 1; level <= kLevelCount; ++level) {
        SeededRandom random(0x5EED0000u + static_cast<unsigned>(level));
        GameState g(random);
        StartUp(g);
        SelectLevel(g, level);
        AutoPlayer player(g, 1000u + static_cast<unsigned>(level));
        Signature sig;
        long long computerShots = 0;
        for (int game = 0; game < games; ++game) {
            if (!player.PlayGame([&] { AddState(sig, g); })) {
                std::printf("level %d game %d did not end\n", level, game);
                return 1;
            }
            sig.Add(EnglishMoveLog(ViewOf(g)));
            MoveCountTick(g);
            computerShots += g.cellsFiredAt[0];
            NewGame(g);
        }
        all.Add(std::to_string(sig.h));
        std::printf("%-5d %-13s %6d %6d %6d %9lld %8d %10lld  %016llx\n", level,
                    English({LevelOf(level)->name}).c_str(), games, g.wins[kHuman],
                    g.wins[kComputer], player.Counts().Events, player.Counts().LongestComputerTurn,
                    computerShots, static_cast<unsigned long long>(sig.h));
    }
    std::printf("signature %016llx\n", static_cast<unsigned long long>(all.h));
    return tools::OutputWritten("vorlane-selfcheck") ? 0 : 1;
}
