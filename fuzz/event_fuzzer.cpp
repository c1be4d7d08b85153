// A libFuzzer target over the game's event entry points. Each input is read
// as a seed for the game's random source and a sequence of events: clicks on
// either board at any index (also outside 0..99), New Game and level changes
// at any moment, ticks of any timer whether it is enabled or not, menu
// commands, and stretches of virtual time in which the enabled timers tick
// as the window's would. The input also steers the game's random source:
// it can make a run of draws return one value, as an unlucky generator
// might, which drives the computer into long series of void shots. After
// every event and every tick the invariants of the game state are checked
// (fuzz/game_invariants.h); a broken one aborts with its description, and
// libFuzzer keeps the input.
//
// Input layout: 8 bytes of seed for the random source, then events of one
// kind byte (taken modulo the number of kinds) and one operand byte each.
// Missing bytes read as 0.
// VORLANE_FUZZ_TRACE=1 in the environment prints every event, to replay a
// saved input by hand.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "autoplay/autoplay.h"
#include "fuzz/game_invariants.h"
#include "game/events.h"
#include "view/texts.h"
#include "view/window_view.h"

namespace {

using namespace vorlane;

long long gEvents = 0;
long long gInputs = 0;
bool gTrace = false;

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Done() const { return at_ >= size_; }
    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    std::uint64_t Seed() {
        std::uint64_t seed = 0;
        for (int i = 0; i < 8; ++i) seed |= static_cast<std::uint64_t>(Byte()) << (8 * i);
        return seed;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

enum class Kind : std::uint8_t {
    ClickBoard1,    // operand: cell index modulo 100
    ClickBoard2,    // operand: cell index modulo 100
    ClickOffBoard,  // operand: bit 0 the board, the rest an index outside 0..99
    NewGame,
    Level,     // operand: button 1..6
    Tick,      // operand: timer, ticked whether enabled or not
    Wait,      // operand: milliseconds of virtual time
    LongWait,  // operand: 8 ms steps of virtual time (a computer turn at most)
    Menu,      // operand: Print Grid, Clean Print, Exit, the window closed
    SameDraws, // operand v: the next kSameDraws draws all return v / 256
    Count
};

constexpr int kSameDraws = 256;  // enough for a computer turn of 101 ticks

// A seeded generator whose next draws the input can fix to one value.
class SteeredRandom final : public RandomSource {
public:
    explicit SteeredRandom(std::uint64_t seed) : gen_(seed) {}
    float Rnd() override {
        if (same_ == 0) return gen_.NextUnit();
        --same_;
        return value_;
    }
    void Randomize() override {}
    void Repeat(float value, int draws) {
        value_ = value;
        same_ = draws;
    }

private:
    Xoshiro128 gen_;
    float value_ = 0;
    int same_ = 0;
};

constexpr int kOffBoard[] = {-1,   100,   101,   -100,      127,     128,    255,    256,
                             1000, -1000, 32767, -32768,    65535,   65536,  INT_MAX, INT_MIN,
                             -99,  199,   -2,    1 << 20,   -(1 << 20)};
constexpr int kOffBoardCount = static_cast<int>(sizeof kOffBoard / sizeof kOffBoard[0]);

class Session {
public:
    explicit Session(std::uint64_t seed) : random_(seed), g_(random_), clock_(g_) {
        Run("StartUp", 0, false, [&] { StartUp(g_); });
    }

    // Runs one event; false once the program would have ended.
    bool Play(Kind kind, std::uint8_t operand) {
        switch (kind) {
            case Kind::ClickBoard1: {
                const int cell = operand % kCells;
                Run("PlayerCellReleased", cell, false, [&] { PlayerCellReleased(g_, cell); });
                break;
            }
            case Kind::ClickBoard2: {
                const int cell = operand % kCells;
                Run("ComputerCellReleased", cell, false, [&] { ComputerCellReleased(g_, cell); });
                break;
            }
            case Kind::ClickOffBoard: {
                const int index = kOffBoard[(operand >> 1) % kOffBoardCount];
                if (operand & 1) {
                    Run("ComputerCellReleased", index, false, [&] { ComputerCellReleased(g_, index); });
                } else {
                    Run("PlayerCellReleased", index, false, [&] { PlayerCellReleased(g_, index); });
                }
                break;
            }
            case Kind::NewGame: Run("NewGame", 0, false, [&] { NewGame(g_); }); break;
            case Kind::Level: ClickLevel(1 + operand % kLevelCount); break;
            case Kind::Tick: TickDirectly(operand % 5); break;
            case Kind::Wait: Wait(operand); break;
            case Kind::LongWait: Wait(8LL * operand); break;
            case Kind::Menu: Menu(operand % 4); break;
            case Kind::SameDraws:
                random_.Repeat(static_cast<float>(operand) / 256.0f, kSameDraws);
                if (gTrace) std::fprintf(stderr, "the next draws return %d/256\n", operand);
                break;
            case Kind::Count: break;
        }
        return !g_.requests.quit;
    }

private:
    template <typename Event>
    void Run(const char* name, int argument, bool attackTick, Event&& event) {
        turn_.Before(g_);
        event();
        clock_.Sync();
        Checked(name, argument, attackTick);
    }

    void Checked(const char* name, int argument, bool attackTick) {
        ++gEvents;
        if (gTrace) {
            const WindowView view = ViewOf(g_);
            std::fprintf(stderr, "t=%lld %s(%d): %s | %s\n", clock_.Now(), name, argument,
                         English(view.turnLine.text).c_str(), English(view.promptLine.text).c_str());
            for (const std::string& line : g_.printedLines) {
                std::fprintf(stderr, "  %s\n", line.c_str());
            }
        }
        TakeRequests(g_);
        std::string broken = BrokenInvariant(g_);
        if (broken.empty()) broken = turn_.After(g_, attackTick);
        if (broken.empty()) return;
        std::fprintf(stderr, "broken invariant after %s(%d) at t=%lld ms: %s\n", name, argument,
                     clock_.Now(), broken.c_str());
        std::abort();
    }

    void ClickLevel(int n) {
        Run("SelectLevel", n, false, [&] { SelectLevel(g_, n); });
    }

    void TickDirectly(int timer) {
        switch (timer) {
            case 0: Run("ComputerPlacementTick", 0, false, [&] { ComputerPlacementTick(g_); }); break;
            case 1: Run("ComputerAttackTick", 0, true, [&] { ComputerAttackTick(g_); }); break;
            case 2: Run("BlinkerTick", 0, false, [&] { BlinkerTick(g_); }); break;
            case 3: Run("MoveCountTick", 0, false, [&] { MoveCountTick(g_); }); break;
            default: Run("AimRingTick", 0, false, [&] { AimRingTick(g_); }); break;
        }
    }

    void Menu(int item) {
        switch (item) {
            case 0: Run("PrintGrid", 0, false, [&] { PrintGrid(g_); }); break;
            case 1: Run("CleanPrint", 0, false, [&] { CleanPrint(g_); }); break;
            case 2: Run("Exit", 0, false, [&] { Exit(g_); }); break;
            default: Run("Exit", 0, false, [&] { Exit(g_); }); break;
        }
    }

    // The enabled timers tick in virtual time, each tick an event of its own.
    void Wait(long long milliseconds) {
        const long long until = clock_.Now() + milliseconds;
        for (;;) {
            turn_.Before(g_);
            const std::optional<TimerId> id = clock_.Step(until);
            if (!id) return;
            Checked("timer tick", static_cast<int>(*id), *id == TimerId::ComputerAttack);
        }
    }

    SteeredRandom random_;
    GameState g_;
    TimerClock clock_;
    ComputerTurnLength turn_;
};

void ReportCounts() {
    std::fprintf(stderr, "vorlane event fuzzer: %lld events in %lld inputs, every invariant held\n",
                 gEvents, gInputs);
}

// Long runs are often stopped by hand, which skips the report at exit: say
// how far it got at every ten million events.
constexpr long long kReportEvery = 10'000'000;
long long gNextReport = kReportEvery;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gTrace = std::getenv("VORLANE_FUZZ_TRACE") != nullptr;
    std::atexit(ReportCounts);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ++gInputs;
    Input input(data, size);
    Session session(input.Seed());
    while (!input.Done()) {
        const auto kind = static_cast<Kind>(input.Byte() % static_cast<int>(Kind::Count));
        if (!session.Play(kind, input.Byte())) break;
    }
    if (gEvents >= gNextReport) {
        ReportCounts();
        gNextReport = (gEvents / kReportEvery + 1) * kReportEvery;
    }
    return 0;
}
