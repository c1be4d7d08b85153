// The window wakes for its timers only when a tick can change something,
// and at once when one can: a shot's count is armed within the counting
// timer's 10 ms, the blinker keeps its rhythm, and after the human's
// winning shot the attack timer sleeps until the computer's next turn,
// whose first aim moves the ring.
#include <chrono>
#include <thread>

#include <QTimer>

#include "window/window_support.h"

namespace vorlane::testing {
namespace {

using layout::LabelId;
using WindowWakes = WindowFixture;

// The window does not wake for a timer (a wake that is due already, but
// not yet served, is still a wake).
bool Sleeps(qt::MainWindow& w, TimerId id) { return !w.NextWake(id); }

TEST_F(WindowWakes, TheCountersWakeWithinTenMillisecondsOfAShotAndSleepBetweenShots) {
    EXPECT_TRUE(Sleeps(W(), TimerId::MoveCount)) << "nothing to count at start-up";
    StartBattle(LeftAlignedFleet(), StandingFleet());
    ASSERT_TRUE(WaitUntil([&] { return Sleeps(W(), TimerId::MoveCount); }));

    ScriptComputerShot(45);
    Click(1, 9);  // the human's shot; no event runs before the next line
    const long long clickedBy = W().Now();
    const std::optional<long long> count = W().NextWake(TimerId::MoveCount);
    ASSERT_TRUE(count) << "the shot does not wake the counters";
    EXPECT_LE(*count, clickedBy + 10);
    ASSERT_TRUE(WaitUntil([&] {
        return Text(LabelId::ComputerMoves) == "Moves Made: 1" && Text(LabelId::PlayerMoves) == "Moves Made: 1";
    }));
    // Counted: back to sleep, while the blinker's timer and the model's
    // counting timer stay on.
    ASSERT_TRUE(WaitUntil([&] { return Sleeps(W(), TimerId::MoveCount); }));
    EXPECT_TRUE(G().timers[TimerId::MoveCount].enabled);
    EXPECT_TRUE(Sleeps(W(), TimerId::ComputerAttack)) << "the computer has answered";
}

TEST_F(WindowWakes, TheBlinkerKeepsItsRhythmWhileNoBattleIsOn) {
    // 2 s to the first change, then red 1 s and black 4 s: each change is
    // armed for the interval the tick left. (However long the start took,
    // the first change is armed and due at most 2 s from now; it may be due
    // already on a loaded machine.)
    const std::optional<long long> first = W().NextWake(TimerId::Blinker);
    ASSERT_TRUE(first) << "the blinker sleeps";
    EXPECT_LE(*first - W().Now(), 2000);
    ASSERT_TRUE(WaitUntil([&] { return Back(LabelId::PromptLine) == QColor(Qt::red); }));
    EXPECT_EQ(W().TimerWidget(TimerId::Blinker)->interval(), 1000);
    ASSERT_TRUE(WaitUntil([&] { return Back(LabelId::PromptLine) == QColor(Qt::black); }));
    EXPECT_EQ(W().TimerWidget(TimerId::Blinker)->interval(), 4000);
}

TEST_F(WindowWakes, ATickThatFellDueDuringAnEventIsNotPutOff) {
    // The window is kept busy past the blinker's first change (no event
    // loop runs), then serves a click: the change is still owed at once,
    // not put off to the next 2 s of the rhythm. The thread sleeps until the
    // change is due on the window's own clock (one sleep; the loop only
    // covers the clock's whole milliseconds).
    const std::optional<long long> armed = W().NextWake(TimerId::Blinker);
    ASSERT_TRUE(armed);
    while (W().Now() <= *armed) {
        std::this_thread::sleep_for(std::chrono::milliseconds(*armed - W().Now() + 1));
    }
    Click(0, 0);  // the Carrier's anchor
    EXPECT_EQ(W().NextWake(TimerId::Blinker), armed);
    ASSERT_TRUE(WaitUntil([&] { return Back(LabelId::PromptLine) == QColor(Qt::red); }));
    EXPECT_EQ(W().TimerWidget(TimerId::Blinker)->interval(), 1000) << "the change is the first one";
}

TEST_F(WindowWakes, AfterTheHumansWinTheAttackTimerSleepsUntilTheNextComputerTurn) {
    const FleetPlan computer = StandingFleet();
    StartBattle(LeftAlignedFleet(), computer);
    const std::vector<int> targets = ShipCells(computer);
    const std::vector<int> water = {9, 19, 29, 39, 49, 59, 69, 79, 89, 99, 8, 18, 28, 38, 48, 58, 68};
    for (std::size_t k = 0; k + 1 < targets.size(); ++k) Exchange(targets[k], water[k]);
    Click(1, targets.back());
    ASSERT_EQ(Text(LabelId::TurnLine), "Game Over!  P1 Wins!");

    // The model's attack timer is still on, but its ticks would only put
    // the ring where it is: the window sleeps through them.
    EXPECT_TRUE(G().timers[TimerId::ComputerAttack].enabled);
    ASSERT_TRUE(WaitUntil([&] { return Sleeps(W(), TimerId::ComputerAttack); }));
    EXPECT_EQ(G().aimRing.cell, water[targets.size() - 2]);
    const QPoint ringBefore = W().Reticle()->pos();

    // The next battle: the human's shot wakes the attack timer, and its
    // first tick moves the ring to the computer's new aim.
    Menu("newGameAction");
    EXPECT_TRUE(Sleeps(W(), TimerId::ComputerAttack));
    StartBattle(LeftAlignedFleet(), computer);
    ScriptComputerShot(33);
    Click(1, 77);
    EXPECT_TRUE(W().NextWake(TimerId::ComputerAttack)) << "the human's shot does not wake the attack timer";
    ASSERT_TRUE(WaitUntil([&] { return rnd.Drained() && Sleeps(W(), TimerId::ComputerAttack); }));
    EXPECT_EQ(G().aimRing.cell, 33);
    EXPECT_TRUE(CellShows(0, 33, Picture::FGMiss));
    EXPECT_NE(W().Reticle()->pos(), ringBefore);
}

}  // namespace
}  // namespace vorlane::testing
