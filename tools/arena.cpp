// vorlane-arena: plays many games of one computer level against fleets that
// the computer's own placement procedure sets on board 1, and reports how
// many shots the level needs to sink them. Everything runs through the
// game's events, but for the hand-over that starts each computer turn as a
// human shot would; the arena only drives them and reads the state.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "arguments.h"
#include "autoplay/autoplay.h"
#include "game/events.h"
#include "game/turn_handover.h"
#include "output_errors.h"
#include "view/texts.h"

namespace {

using namespace vorlane;
using tools::ParseNumber;
using tools::UsageError;

// ---------------------------------------------------------------- options

constexpr long long kMaxGames = 1'000'000'000;
constexpr long long kDefaultGames = 1000;
constexpr std::uint64_t kDefaultSeed = 1;

// Levels FirstLevel through LastLevel are played in turn; both stay 0 until ParseArguments sets
// them from --level or --all.
struct Options {
    int FirstLevel = 0;
    int LastLevel = 0;
    long long Games = kDefaultGames;
    std::uint64_t Seed = kDefaultSeed;
    bool Json = false;
    bool Histogram = false;
    bool Help = false;
};

// Printed on stdout for --help and on stderr after any usage error, so its promises about defaults
// and exit status must match ParseArguments and main.
constexpr const char* kUsage =
    "usage: vorlane-arena (--level N | --all) [--games G] [--seed S] [--json] [--histogram]\n"
    "\n"
    "Plays G games (default 1000) of the computer at level N (1 \"Very Easy\" ..\n"
    "6 \"Experimental\"), or at every level with --all, one after another with\n"
    "New Game in between. Each game the computer's own placement procedure\n"
    "(that of levels 1 to 5) places a fleet on board 1; the computer then fires\n"
    "at it, turn after turn, until the fleet is sunk. Level N draws from one\n"
    "seeded generator that depends on S (default 1) and N only, so --all and\n"
    "--level N give the same shot figures for level N.\n"
    "\n"
    "Per level it prints:\n"
    "  mean, median, p10, p90, min, max  fresh shots (cells not fired at before)\n"
    "                                    needed to sink the whole fleet\n"
    "  voids_per_game    shots at cells already fired at, mean per game\n"
    "  max_turn_ticks    most attack-timer ticks one computer turn took\n"
    "  fallbacks         picks the bounded-turn rule replaced, summed\n"
    "  tick_us_mean, tick_us_p99  compute time of one attack-timer tick, in\n"
    "                    microseconds (steady clock; does not touch the shots)\n"
    "  tick_us_max       the longest attack-timer tick, in microseconds of the\n"
    "                    thread's CPU time, so that time the machine gives to\n"
    "                    other programs in the middle of a tick does not count\n"
    "Percentiles are nearest-rank: pP is the smallest value that at least P%\n"
    "of the values do not exceed (the value of rank ceil(P/100 * count) in\n"
    "ascending order); the median is p50 in the same sense.\n"
    "\n"
    "  --json       one JSON object per level per line instead of the table\n"
    "  --histogram  adds \"histogram\" to each JSON line (implies --json): the\n"
    "               number of games won in 17, 18, .., 100 shots (84 counts)\n"
    "  --help       this text\n"
    "Bad arguments: this text on stderr and exit status 2.\n";

// Walks argv once; options that take a value consume the next argument, and a repeated option
// overwrites the earlier one. --help returns at once, so "--bogus --help" still fails on the
// unknown argument, while "--help --bogus" prints the help.
Options ParseArguments(int argc, char** argv) {
    Options o;
    bool levelGiven = false, allGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Moves i past the value so the loop skips it; an option given as the last argument has no
        // value and is a usage error.
        auto value = [&]() -> std::string_view {
            if (i + 1 >= argc) throw UsageError(std::string(arg) + " needs a value");
            return argv[++i];
        };
        if (arg == "--level") {
            // One level is a range whose two ends are equal.
            o.FirstLevel = o.LastLevel = ParseNumber<int>(arg, value(), 1, kLevelCount);
            levelGiven = true;
        } else if (arg == "--all") {
            allGiven = true;
        } else if (arg == "--games") {
            o.Games = ParseNumber<long long>(arg, value(), 1, kMaxGames);
        } else if (arg == "--seed") {
            o.Seed = ParseNumber<std::uint64_t>(arg, value(), 0, UINT64_MAX);
        } else if (arg == "--json") {
            o.Json = true;
        } else if (arg == "--histogram") {
            // The histogram is only ever written into JSON lines, so it turns JSON on as well.
            o.Histogram = o.Json = true;
        } else if (arg == "--help" || arg == "-h") {
            o.Help = true;
            return o;
        } else {
            throw UsageError("unknown argument '" + std::string(arg) + "'");
        }
    }
    // Exactly one of the two must appear: "--level 3 --all" fails, and so does giving neither.
    if (levelGiven == allGiven) throw UsageError("give either --level N or --all");
    if (allGiven) {
        o.FirstLevel = 1;
        o.LastLevel = kLevelCount;
    }
    return o;
}

// ---------------------------------------------------------------- figures

constexpr int kFewestShots = 17;  // the fleet's cells
// A game can take at most one fresh shot per cell, so shot counts run from 0 to kCells.
constexpr int kMostShots = kCells;

// Counts of whole numbers in [0, Size), with nearest-rank percentiles.
template <std::size_t Size>
struct Histogram {
    std::array<long long, Size> Counts{};
    long long Total = 0;
    long double Sum = 0;

    // Callers keep value below Size: shot counts are bounded by PlayGame's GameError, and tick
    // times are clamped in RecordTick.
    void Add(std::size_t value) {
        ++Counts[value];
        ++Total;
        Sum += value;
    }
    // An empty histogram reports a mean of 0 instead of dividing by zero.
    double Mean() const { return Total ? static_cast<double>(Sum / Total) : 0.0; }
    // The value of rank ceil(percent/100 * Total), 1-based, ascending.
    std::size_t Percentile(int percent) const {
        // Integer ceiling of percent * Total / 100: with Total 7, p50 is rank (350 + 99) / 100 =
        // 4. Percent 0 gives rank 0, which is raised to 1.
        const long long rank = std::max(1LL, (percent * Total + 99) / 100);
        long long seen = 0;
        for (std::size_t v = 0; v < Size; ++v) {
            seen += Counts[v];
            if (seen >= rank) return v;
        }
        // Reached only when Total is 0, since rank is at least 1 and no count adds to seen; an
        // empty histogram thus reports Size - 1 for every percentile.
        return Size - 1;
    }
    // Rank 1 is the smallest value present; rank Total (percent 100) is the largest.
    std::size_t Min() const { return Percentile(0); }
    std::size_t Max() const { return Percentile(100); }
};

// Shots to win, indexed by the count itself (0 .. 100).
using ShotHistogram = Histogram<kMostShots + 1>;
// Tick times in whole nanoseconds; the last slot takes every longer tick.
constexpr std::size_t kTickSlots = 1'000'000;
using TickHistogram = Histogram<kTickSlots>;

// The figures of one level, gathered over all its games and printed once the level is done.
struct LevelFigures {
    int Level = 0;
    std::string Name;
    long long Games = 0;
    std::uint64_t Seed = 0;
    ShotHistogram Shots;
    long long VoidShots = 0;
    int MaxTurnTicks = 0;
    long long Fallbacks = 0;
    TickHistogram TickNs;           // for the percentile
    long double TickNsTotal = 0;    // for the mean: longer ticks count in full
    long long TickCpuNsMax = 0;     // the longest, in the thread's CPU time
};

// ---------------------------------------------------------------- one game

struct GameError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Generous bounds that only a broken game would reach.
constexpr long long kStepLimit = 1'000'000;

// A seed of its own for every level, from the run's seed and the level only.
std::uint64_t LevelSeed(std::uint64_t seed, int level) {
    // Only the run's seed and the level enter here, so level N draws the same numbers whether it
    // runs alone or with --all.
    return SplitMix64(seed) + static_cast<std::uint64_t>(level);
}

// The CPU time this thread has used, in nanoseconds.
long long ThreadCpuNs() {
    // Combines seconds and nanoseconds into a single nanosecond count.
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
}

// Plays one level's games in a single GameState, in order. The human fleet's scratch games draw
// from the same generator, so their draws advance the stream the level's own game uses.
class LevelArena {
public:
    // random_ is declared before g_, so it is built first and is ready when g_ takes it.
    LevelArena(int level, std::uint64_t seed) : random_(LevelSeed(seed, level)), g_(random_) {
        StartUp(g_);
        SelectLevel(g_, level);
        TakeRequests(g_);
        figures_.Level = level;
        // The name shown in the output is the level's English text.
        figures_.Name = English({LevelOf(level)->name});
        figures_.Seed = seed;
    }

    // New Game only between games: the first game starts from the state the constructor prepared.
    // Fallbacks are the rise of the game's counter over this call.
    void Play(long long games) {
        const long long fallbacksBefore = g_.turnBoundReplacements;
        for (long long n = 0; n < games; ++n) {
            if (n > 0) NewGame(g_);
            PlayGame();
        }
        figures_.Games = games;
        figures_.Fallbacks = g_.turnBoundReplacements - fallbacksBefore;
    }

    const LevelFigures& Figures() const { return figures_; }

private:
    // Each computer turn ends with exactly one fresh shot, so the number of turns is the number of
    // fresh shots; CheckEnding verifies this afterwards.
    void PlayGame() {
        PlaceHumanFleet();
        PlaceComputerFleet(g_);
        const i16 winsBefore = g_.wins[kComputer];
        int shots = 0;
        while (g_.battleOn) {
            // More turns than cells would mean some turn fired no fresh shot, so the game is
            // abandoned instead of looping forever.
            if (++shots > kMostShots) throw GameError("more than 100 fresh shots in one game");
            PlayComputerTurn();
        }
        CheckEnding(shots, winsBefore);
        figures_.Shots.Add(static_cast<std::size_t>(shots));
    }

    // Board 1 gets a fleet that the computer's placement of levels 1 to 5
    // sets: in a scratch game drawing from the same random source, the
    // computer places its fleet on board 2, and here the human's clicks lay
    // the same ships on board 1, each by its first cell and the next one.
    void PlaceHumanFleet() {
        // Uses the same random_, so the fleet laid here depends on every draw made before it.
        GameState scratch(random_);
        StartUp(scratch);
        SelectLevel(scratch, 1);
        // The scratch board 1 must hold a fleet before the computer's placement on board 2 can
        // run. Cells 20·k and 20·k + 1 sit on every other screen line and cannot touch one
        // another.
        for (int ship = 0; ship < kShipCount; ++ship) {  // along screen lines 0, 2, .. 8
            PlayerCellReleased(scratch, 20 * ship);
            PlayerCellReleased(scratch, 20 * ship + 1);
        }
        PlaceComputerFleet(scratch);
        // Cells are collected in ascending order, so cells[0] is the ship's first cell and
        // cells[1] its neighbour, to the right or below; those two clicks give position and
        // direction.
        for (const ShipClass& info : kFleet) {
            std::vector<int> cells;
            for (int i = 0; i < kCells; ++i) {
                if (scratch.boards[kComputer][i].ship == info.ship) cells.push_back(i);
            }
            if (cells.size() < 2) throw GameError("a ship of the scratch game has no two cells");
            PlayerCellReleased(g_, cells[0]);
            PlayerCellReleased(g_, cells[1]);
        }
        // The computer's placement timer starts only once board 1's fleet stands complete.
        TakeRequests(g_);
        if (!g_.timers[TimerId::ComputerPlacement].enabled) throw GameError("board 1's fleet did not stand");
    }

    static void PlaceComputerFleet(GameState& g) {
        // Each tick is followed by TakeRequests, so that the timer's enabled flag reflects what
        // the tick asked for.
        for (long long n = 0; g.timers[TimerId::ComputerPlacement].enabled; ++n) {
            if (n == kStepLimit) throw GameError("the computer's placement did not end");
            ComputerPlacementTick(g);
            TakeRequests(g);
        }
        // After placement the battle must be open with player 1 to move; each turn is then handed
        // to the computer directly.
        if (!g.battleOn || !g.player1Turn) throw GameError("the battle did not open");
    }

    // Ticks until the turn ends, which it does with the first fresh shot.
    void PlayComputerTurn() {
        // Stands in for the hand-over that a human shot would trigger; no human shot is fired.
        HandTurnTo(g_, kComputer);  // as after a human shot
        int ticks = 0;
        // Stops when the attack timer stops, the battle ends, or the turn passes back.
        while (g_.timers[TimerId::ComputerAttack].enabled && g_.battleOn && g_.computerTurn) {
            if (ticks == kStepLimit) throw GameError("a computer turn did not end");
            // The CPU readings enclose the steady-clock readings, so the wall time measures only
            // the tick itself.
            const long long cpuStart = ThreadCpuNs();
            const auto start = std::chrono::steady_clock::now();
            ComputerAttackTick(g_);
            const auto stop = std::chrono::steady_clock::now();
            const long long cpuStop = ThreadCpuNs();
            ++ticks;
            RecordTick(std::chrono::duration_cast<std::chrono::nanoseconds>(stop - start).count(),
                       cpuStop - cpuStart);
            TakeRequests(g_);
        }
        // Only the turn's last tick is a fresh shot; every earlier tick fired at a cell already
        // fired at.
        figures_.VoidShots += ticks - 1;
        figures_.MaxTurnTicks = std::max(figures_.MaxTurnTicks, ticks);
    }

    void RecordTick(long long ns, long long cpuNs) {
        // A 2.5 ms tick lands in the last slot (999,999 ns) for the percentile, but adds its full
        // 2,500,000 ns to the total used for the mean.
        const long long slot = std::clamp<long long>(ns, 0, kTickSlots - 1);
        figures_.TickNs.Add(static_cast<std::size_t>(slot));
        figures_.TickNsTotal += ns;
        figures_.TickCpuNsMax = std::max(figures_.TickCpuNsMax, cpuNs);
    }

    // The battle must have ended with board 1's fleet sunk, one fresh shot
    // per computer turn, and the win counted for player 2.
    void CheckEnding(int shots, i16 winsBefore) const {
        // Board 1's fleet must be sunk and board 2's must not be.
        if (!FleetSunk(g_, kHuman) || FleetSunk(g_, kComputer)) {
            throw GameError("the battle ended without board 1's fleet sunk");
        }
        // The cells fired at on board 1 must equal the turns played, which proves one fresh shot
        // per turn.
        if (CellsFiredAt(g_.boards[kHuman]) != shots) {
            throw GameError("the computer turns did not each fire exactly one fresh shot");
        }
        if (shots < kFewestShots) throw GameError("the fleet sank in fewer than 17 shots");
        // Wins stop rising at kScoreLimit, so a win at the limit leaves the count unchanged.
        const i16 expected =
            winsBefore < kScoreLimit ? static_cast<i16>(winsBefore + 1) : winsBefore;
        if (g_.wins[kComputer] != expected) throw GameError("the win was not counted for player 2");
    }

    SeededRandom random_;
    GameState g_;
    LevelFigures figures_;
};

// ---------------------------------------------------------------- output

double Micro(double ns) { return ns / 1000.0; }

// Divides the unclamped total by the tick count; with no ticks it returns 0.
double TickMeanUs(const LevelFigures& f) {
    const long long ticks = f.TickNs.Total;
    return ticks ? Micro(static_cast<double>(f.TickNsTotal / ticks)) : 0.0;
}

// Escapes only double quotes and backslashes.
std::string JsonString(const std::string& s) {
    std::string out = "\"";
    for (const char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// Column widths must match those in PrintTableRow for the table to line up.
void PrintTableHeader() {
    std::printf("%-5s %-12s %7s %6s %7s %6s %4s %4s %4s %4s %10s %10s %9s %8s %8s %9s\n",
                "level", "name", "games", "seed", "mean", "median", "p10", "p90", "min", "max",
                "voids/game", "turn_ticks", "fallbacks", "tick_us", "p99_us", "max_us");
}

// Voids per game is a plain average over the games played; Games is at least 1 because of --games'
// lower bound.
void PrintTableRow(const LevelFigures& f) {
    const ShotHistogram& s = f.Shots;
    std::printf("%-5d %-12s %7lld %6llu %7.2f %6zu %4zu %4zu %4zu %4zu %10.1f %10d %9lld %8.3f "
                "%8.3f %9.3f\n",
                f.Level, f.Name.c_str(), f.Games, static_cast<unsigned long long>(f.Seed),
                s.Mean(), s.Percentile(50), s.Percentile(10), s.Percentile(90), s.Min(), s.Max(),
                static_cast<double>(f.VoidShots) / static_cast<double>(f.Games), f.MaxTurnTicks,
                f.Fallbacks, TickMeanUs(f), Micro(static_cast<double>(f.TickNs.Percentile(99))),
                Micro(static_cast<double>(f.TickCpuNsMax)));
}

// The name goes through JsonString; the numeric fields are formatted into a fixed buffer and
// appended after it.
void PrintJsonLine(const LevelFigures& f, bool histogram) {
    const ShotHistogram& s = f.Shots;
    std::string line = "{\"level\":" + std::to_string(f.Level) + ",\"name\":" + JsonString(f.Name);
    char buffer[512];
    std::snprintf(buffer, sizeof buffer,
                  ",\"games\":%lld,\"seed\":%llu,\"mean\":%.3f,\"median\":%zu,\"p10\":%zu,"
                  "\"p90\":%zu,\"min\":%zu,\"max\":%zu,\"voids_per_game\":%.3f,"
                  "\"max_turn_ticks\":%d,\"fallbacks\":%lld,\"tick_us_mean\":%.3f,"
                  "\"tick_us_p99\":%.3f,\"tick_us_max\":%.3f",
                  f.Games, static_cast<unsigned long long>(f.Seed), s.Mean(), s.Percentile(50),
                  s.Percentile(10), s.Percentile(90), s.Min(), s.Max(),
                  static_cast<double>(f.VoidShots) / static_cast<double>(f.Games),
                  f.MaxTurnTicks, f.Fallbacks, TickMeanUs(f),
                  Micro(static_cast<double>(f.TickNs.Percentile(99))),
                  Micro(static_cast<double>(f.TickCpuNsMax)));
    line += buffer;
    if (histogram) {
        line += ",\"histogram\":[";
        // Counts for 17 through kMostShots, 84 entries; fewer than 17 shots cannot appear because
        // CheckEnding rejects them.
        for (int shots = kFewestShots; shots <= kMostShots; ++shots) {
            if (shots > kFewestShots) line += ',';
            line += std::to_string(s.Counts[static_cast<std::size_t>(shots)]);
        }
        line += ']';
    }
    std::printf("%s}\n", line.c_str());
}

// Levels run one after another; the output is checked after each level, so a write failure stops
// the run early with status 1.
int Run(const Options& o) {
    if (!o.Json) PrintTableHeader();
    for (int level = o.FirstLevel; level <= o.LastLevel; ++level) {
        // The tick histogram is large: keep one level's arena at a time.
        auto arena = std::make_unique<LevelArena>(level, o.Seed);
        arena->Play(o.Games);
        if (o.Json) {
            PrintJsonLine(arena->Figures(), o.Histogram);
        } else {
            PrintTableRow(arena->Figures());
        }
        if (!tools::OutputWritten("vorlane-arena")) return 1;
    }
    return 0;
}

}  // namespace

// Exit status 2 for bad arguments, 1 for a game error or failed output, 0 otherwise.
int main(int argc, char** argv) {
    Options options;
    try {
        options = ParseArguments(argc, argv);
    } catch (const UsageError& e) {
        std::fprintf(stderr, "vorlane-arena: %s\n\n%s", e.what(), kUsage);
        return 2;
    }
    // Help is printed instead of playing, so no level check applies to it.
    if (options.Help) {
        std::fputs(kUsage, stdout);
        return tools::OutputWritten("vorlane-arena") ? 0 : 1;
    }
    try {
        return Run(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vorlane-arena: %s\n", e.what());
        return 1;
    }
}
