// The window sleeps through the ticks that cannot change anything and
// wakes for every other one. Checked in virtual time: a tick said to change
// nothing changes nothing, and a clock that lets those ticks pass shows,
// at every moment, exactly what the clock that runs every tick shows.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "autoplay/autoplay.h"
#include "support/game_fixture.h"
#include "game/timer_idle.h"

namespace vorlane::testing {
namespace {

constexpr TimerId kAllTimers[] = {TimerId::ComputerPlacement, TimerId::ComputerAttack, TimerId::Blinker,
                                  TimerId::MoveCount, TimerId::AimRing};

const char* NameOf(TimerId id) {
    static const char* const kNames[] = {"the computer's placement timer", "the computer's attack timer",
                                         "the blinker", "the move counters' timer", "the ring's timer"};
    return kNames[static_cast<int>(id)];
}

// The game with what a tick is free to change set aside: the random source
// and, when `ticked` is the attack timer, its interval, which the attack
// tick draws anew (it only sets when the next tick comes).
GameState Comparable(const GameState& g, std::optional<TimerId> ticked) {
    static SeededRandom none(0);
    GameState c = g;
    c.random = &none;
    if (ticked == TimerId::ComputerAttack) c.timers[TimerId::ComputerAttack].interval = 0;
    return c;
}

// Everything a tick could change, compared whole: the game state (and with
// it what the window shows, which is derived from it).
::testing::AssertionResult SameGame(const GameState& a, const GameState& b, std::optional<TimerId> ticked) {
    if (Comparable(a, ticked) == Comparable(b, ticked)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the games differ: turn line '" << Caption(a, layout::LabelId::TurnLine)
                                         << "' against '" << Caption(b, layout::LabelId::TurnLine) << "'";
}

// For every timer whose tick is said to change nothing, runs that tick on a
// copy of the game (with a random source of its own) and compares. Counts
// the timers found idle.
void ExpectIdleTicksChangeNothing(const GameState& g, std::map<TimerId, int>& idleSeen,
                                  const std::string& where) {
    for (TimerId id : kAllTimers) {
        if (!TickChangesNothing(g, id)) continue;
        ++idleSeen[id];
        SeededRandom other(99);
        GameState copy = g;
        copy.random = &other;
        TickTimer(copy, id);
        ASSERT_TRUE(SameGame(copy, g, id)) << NameOf(id) << " changed something " << where;
    }
}

TEST(TimerWakes, ATickSaidToChangeNothingChangesNothingInRandomGames) {
    std::map<TimerId, int> idleSeen;
    for (int level = 1; level <= 6; ++level) {
        for (std::uint64_t seed = 1; seed <= 3; ++seed) {
            SeededRandom random(seed * 10 + static_cast<std::uint64_t>(level));
            GameState g(random);
            StartUp(g);
            SelectLevel(g, level);
            TimerClock clock(g);
            Xoshiro128 choices(seed);
            const std::string where = "at level " + std::to_string(level) + ", seed " + std::to_string(seed);
            // Random clicks on the board the phase asks for, between ticks;
            // then a while after the end, whoever won.
            long long end = -1;
            for (long long event = 0; event < 200000 && (end < 0 || clock.Now() < end); ++event) {
                if (end >= 0 || ComputerBusy(g) || choices.Next() % 4 == 0) {
                    clock.Step(clock.Now() + 5000);
                } else {
                    const int cell = static_cast<int>(choices.Next() % kCells);
                    if (g.placing) {
                        PlayerCellReleased(g, cell);
                    } else {
                        ComputerCellReleased(g, cell);
                    }
                    clock.Sync();
                }
                ExpectIdleTicksChangeNothing(g, idleSeen, where + ", event " + std::to_string(event));
                if (::testing::Test::HasFatalFailure()) return;
                if (end < 0 && !g.placing && !g.battleOn) end = clock.Now() + 3000;
            }
            ASSERT_GE(end, 0) << "the game did not end " << where;
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
    for (TimerId id : {TimerId::Blinker, TimerId::MoveCount}) {
        EXPECT_GT(idleSeen[id], 0) << NameOf(id) << " was never found idle";
    }
}

using IdleTicks = GameFixture;

TEST_F(IdleTicks, AfterTheHumansWinningShotTheAttackTickOnlyAimsTheRingWhereItIs) {
    StartBattle();
    PlayBattleToTheEnd(true);
    ASSERT_FALSE(g.battleOn);
    ASSERT_TRUE(g.computerTurn);
    ASSERT_TRUE(g.timers[TimerId::ComputerAttack].enabled) << "the winning shot handed the turn over";
    // The ring already marks the computer's last aim.
    EXPECT_TRUE(TickChangesNothing(g, TimerId::ComputerAttack));
    std::map<TimerId, int> idleSeen;
    ExpectIdleTicksChangeNothing(g, idleSeen, "after the win");
    EXPECT_EQ(idleSeen[TimerId::ComputerAttack], 1);

    // A moved ring or a computer that may fire again each make the tick
    // count again.
    const struct {
        const char* name;
        void (*change)(GameState&);
    } changes[] = {
        {"ring parked", [](GameState& s) { s.aimRing.parked = true; }},
        {"ring elsewhere", [](GameState& s) { s.aimRing.cell = (s.targetCell + 1) % kCells; }},
        {"battle on", [](GameState& s) { s.battleOn = true; }},
    };
    for (const auto& c : changes) {
        GameState copy = g;
        c.change(copy);
        EXPECT_FALSE(TickChangesNothing(copy, TimerId::ComputerAttack)) << c.name;
    }
}

TEST_F(IdleTicks, TheCountersWakeForEveryChangeOfABoard) {
    TimerClock clock(g);
    clock.AdvanceTo(10);
    EXPECT_TRUE(TickChangesNothing(g, TimerId::MoveCount)) << "nothing fired at yet";
    StartBattle();
    EXPECT_TRUE(TickChangesNothing(g, TimerId::MoveCount)) << "ships placed are not shots";
    Click2(0);
    EXPECT_FALSE(TickChangesNothing(g, TimerId::MoveCount)) << "the human's shot";
    MoveCountTick(g);
    EXPECT_TRUE(TickChangesNothing(g, TimerId::MoveCount));
    ComputerFiresAt(99);
    EXPECT_FALSE(TickChangesNothing(g, TimerId::MoveCount)) << "the computer's shot";
    MoveCountTick(g);
    NewGame(g);
    EXPECT_FALSE(TickChangesNothing(g, TimerId::MoveCount)) << "New Game empties the boards";
    MoveCountTick(g);
    EXPECT_EQ(Caption(g, layout::LabelId::PlayerMoves), "Moves Made: 0");
    // A counter shown wrong is put right even when the boards stand still.
    g.cellsFiredAt[1] = 3;
    EXPECT_FALSE(TickChangesNothing(g, TimerId::MoveCount));
}

// ------------------------------------------------------------ the two clocks

// Reseeds from the virtual clock alone, as the program reseeds from the
// real one: a draw after a reseed does not depend on how many draws came
// before, so a clock that lets idle ticks pass draws the same values.
class VirtualClockRandom final : public RandomSource {
public:
    float Rnd() override { return gen_.NextUnit(); }
    void Randomize() override { gen_.Seed(0x9E3779B97F4A7C15ULL ^ static_cast<std::uint64_t>(Now())); }
    const TimerClock* clock = nullptr;

private:
    long long Now() const { return clock != nullptr ? clock->Now() : -1; }
    Xoshiro128 gen_{1};
};

struct ClockedGame {
    explicit ClockedGame(TimerClock::Wakes wakes) : g(random) {
        StartUp(g);
        clock.emplace(g, wakes);
        random.clock = &*clock;
    }
    VirtualClockRandom random;
    GameState g;
    std::optional<TimerClock> clock;
};

// One event of the script at a moment of virtual time.
struct Scripted {
    long long at;
    std::function<void(GameState&)> event;
};

// The human places the left-aligned fleet, fires at the computer's ships
// one after another (read from its board) until the game is won, waits,
// starts a new game and fires once more into the next battle.
std::vector<Scripted> WinningScript(long long& newGameAt, long long& nextShotAt) {
    std::vector<Scripted> script;
    long long t = 1300;
    const FleetPlan plan = LeftAlignedFleet();
    for (const ShipPlacement& p : plan) {
        script.push_back({t, [a = p.anchor](GameState& g) { PlayerCellReleased(g, a); }});
        script.push_back({t + 400, [d = GameDriver::Toward(p.anchor, p.heading)](GameState& g) {
                              PlayerCellReleased(g, d);
                          }});
        t += 900;
    }
    t += 3000;
    // 17 hits win; a computer turn takes at most about a second, and a
    // click while it lasts is ignored, so there are more clicks than hits.
    for (int shot = 0; shot < 30; ++shot, t += 1100) {
        script.push_back({t, [](GameState& g) {
                              for (int i = 0; i < kCells; ++i) {
                                  if (IsUnhitShip(g.boards[kComputer][i])) {
                                      ComputerCellReleased(g, i);
                                      return;
                                  }
                              }
                          }});
    }
    t += 23000;
    newGameAt = t;
    script.push_back({t, NewGame});
    for (const ShipPlacement& p : plan) {
        t += 600;
        script.push_back({t, [a = p.anchor](GameState& g) { PlayerCellReleased(g, a); }});
        script.push_back({t + 300, [d = GameDriver::Toward(p.anchor, p.heading)](GameState& g) {
                              PlayerCellReleased(g, d);
                          }});
    }
    nextShotAt = t + 4000;
    script.push_back({nextShotAt, [](GameState& g) { ComputerCellReleased(g, 55); }});
    script.push_back({t + 9000, [](GameState&) {}});  // the end
    return script;
}

TEST(TimerWakes, LettingIdleTicksPassShowsTheSameAtEveryMoment) {
    ClockedGame every(TimerClock::Wakes::EveryTick), sleeping(TimerClock::Wakes::ForChange);
    long long newGameAt = 0, nextShotAt = 0;
    const std::vector<Scripted> script = WinningScript(newGameAt, nextShotAt);
    std::size_t next = 0;
    long long compared = 0;
    long long wonAt = -1;
    long long everyTicks[2] = {0, 0}, sleepingTicks[2] = {0, 0};  // at the win, at New Game
    const long long end = script.back().at;
    for (long long t = 0; t <= end; ++t) {
        const long long ticksBefore = every.clock->Ticks() + sleeping.clock->Ticks();
        every.clock->AdvanceTo(t);
        sleeping.clock->AdvanceTo(t);
        bool changed = every.clock->Ticks() + sleeping.clock->Ticks() != ticksBefore;
        if (t == newGameAt) {
            everyTicks[1] = every.clock->Ticks();
            sleepingTicks[1] = sleeping.clock->Ticks();
        }
        while (next < script.size() && script[next].at == t) {
            for (ClockedGame* run : {&every, &sleeping}) {
                script[next].event(run->g);
                run->clock->Sync();
            }
            ++next;
            changed = true;
        }
        // The first computer turn after the win starts on an interval that the
        // ticks let pass would have drawn anew: from there on each clock
        // goes its own way, and only the outcome is compared.
        if (!changed || t >= nextShotAt) continue;
        ++compared;
        ASSERT_TRUE(SameGame(sleeping.g, every.g, TimerId::ComputerAttack)) << "at " << t << " ms";
        if (wonAt < 0 && every.g.wins[kHuman] == 1) {
            wonAt = t;
            everyTicks[0] = every.clock->Ticks();
            sleepingTicks[0] = sleeping.clock->Ticks();
        }
    }
    ASSERT_EQ(every.g.wins[kHuman], 1) << "the script wins its game";
    EXPECT_GT(compared, 1000);
    // In the next battle the attack timer wakes again: the computer answers
    // the human's shot and the ring moves to where it fired.
    for (ClockedGame* run : {&every, &sleeping}) {
        const GameState& g = run->g;
        EXPECT_TRUE(g.player1Turn);
        EXPECT_TRUE(IsFiredAt(g.boards[kHuman][g.anchorCell]));
        EXPECT_FALSE(g.aimRing.parked);
        EXPECT_EQ(g.aimRing.cell, g.anchorCell);
    }
    // Between the win and New Game the full clock counts and re-aims the
    // ring hundreds of times a second; the sleeping one wakes for the
    // blinker alone, about once a second.
    const double seconds = static_cast<double>(newGameAt - wonAt) / 1000;
    EXPECT_GT(static_cast<double>(everyTicks[1] - everyTicks[0]), 100 * seconds);
    EXPECT_LE(static_cast<double>(sleepingTicks[1] - sleepingTicks[0]), 1 + seconds / 2);
    EXPECT_LT(sleeping.clock->Ticks(), every.clock->Ticks() / 10);
}

}  // namespace
}  // namespace vorlane::testing
