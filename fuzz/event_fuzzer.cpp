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
        Run("Form_Load", 0, false, [&] { Form_Load(g_); });
    }

    // Runs one event; false once the program would have ended.
    bool Play(Kind kind, std::uint8_t operand) {
        switch (kind) {
            case Kind::ClickBoard1: {
                const int cell = operand % kCells;
                Run("imgWater_MouseUp", cell, false, [&] { imgWater_MouseUp(g_, cell); });
                break;
            }
            case Kind::ClickBoard2: {
                const int cell = operand % kCells;
                Run("imgWater2_MouseUp", cell, false, [&] { imgWater2_MouseUp(g_, cell); });
                break;
            }
            case Kind::ClickOffBoard: {
                const int index = kOffBoard[(operand >> 1) % kOffBoardCount];
                if (operand & 1) {
                    Run("imgWater2_MouseUp", index, false, [&] { imgWater2_MouseUp(g_, index); });
                } else {
                    Run("imgWater_MouseUp", index, false, [&] { imgWater_MouseUp(g_, index); });
                }
                break;
            }
            case Kind::NewGame: Run("mnuReset_Click", 0, false, [&] { mnuReset_Click(g_); }); break;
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
        return !g_.Window.QuitRequested;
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
            std::fprintf(stderr, "t=%lld %s(%d): %s | %s\n", clock_.Now(), name, argument,
                         g_.Window.lbl1.Caption.c_str(), g_.Window.lbl2.Caption.c_str());
            for (const std::string& line : g_.Window.PrintedLines) {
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
        Run("optAI_Click", n, false, [&] { SelectDifficulty(g_, n); });
    }

    void TickDirectly(int timer) {
        switch (timer) {
            case 0: Run("tmrAIPlacement_Timer", 0, false, [&] { tmrAIPlacement_Timer(g_); }); break;
            case 1: Run("tmrAIAttack_Timer", 0, true, [&] { tmrAIAttack_Timer(g_); }); break;
            case 2: Run("tmrBlinker_Timer", 0, false, [&] { tmrBlinker_Timer(g_); }); break;
            case 3: Run("tmrMoves_Timer", 0, false, [&] { tmrMoves_Timer(g_); }); break;
            default: Run("tmrTarget_Timer", 0, false, [&] { tmrTarget_Timer(g_); }); break;
        }
    }

    void Menu(int item) {
        switch (item) {
            case 0: Run("mnuGrid_Click", 0, false, [&] { mnuGrid_Click(g_); }); break;
            case 1: Run("mnuCls_Click", 0, false, [&] { mnuCls_Click(g_); }); break;
            case 2: Run("mnuExit_Click", 0, false, [&] { mnuExit_Click(g_); }); break;
            default: Run("Form_Unload", 0, false, [&] { Form_Unload(g_); }); break;
        }
    }

    // The enabled timers tick in virtual time, each tick an event of its own.
    void Wait(long long milliseconds) {
        const long long until = clock_.Now() + milliseconds;
        for (;;) {
            turn_.Before(g_);
            const std::optional<TimerId> id = clock_.Step(until);
            if (!id) return;
            Checked("timer tick", static_cast<int>(*id), *id == TimerId::AIAttack);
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
