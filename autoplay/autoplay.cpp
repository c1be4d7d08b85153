#include "autoplay/autoplay.h"

#include <algorithm>

namespace vorlane {

bool GameOver(const GameState& g) { return !g.PlacementPhase && !g.BattleOn; }

void TakeRequests(GameState& g) {
    g.Window.Sounds.clear();
    g.Window.MessageBoxes.clear();
    g.Window.PrintedLines.clear();
}

AutoPlayer::AutoPlayer(GameState& g, std::uint64_t seed) : g_(g), clock_(g), choices_(seed) {}

bool ComputerBusy(const GameState& g) {
    const WindowModel& w = g.Window;
    return w.tmrAIPlacement.Enabled || (w.tmrAIAttack.Enabled && g.BattleOn && g.ComputerTurn);
}

// Mostly the board the phase asks for; now and then the other one, which
// the game must ignore.
void AutoPlayer::Click() {
    const int cell = static_cast<int>(choices_.Next() % kCells);
    const bool wrongBoard = choices_.Next() % 8 == 0;
    const bool board1 = g_.PlacementPhase != wrongBoard;
    if (board1) {
        imgWater_MouseUp(g_, cell);
    } else {
        imgWater2_MouseUp(g_, cell);
    }
    clock_.Sync();
    ++counts_.Clicks;
}

bool AutoPlayer::PlayGame(const std::function<void()>& afterEvent, long long maxEvents) {
    for (long long n = 0; n < maxEvents; ++n) {
        if (GameOver(g_)) return true;
        const bool busy = ComputerBusy(g_);
        // While the computer works, the player mostly waits; otherwise the
        // player mostly clicks. Either way the other thing happens too.
        const bool tick = (choices_.Next() % 8 == 0) != busy;
        if (tick) {
            const bool computerFiring = g_.BattleOn && g_.ComputerTurn;
            const std::optional<TimerId> id = clock_.Step(clock_.Now() + 10'000);
            if (id == TimerId::AIAttack) {
                ++counts_.AttackTicks;
                if (computerFiring) ++turnTicks_;
                counts_.LongestComputerTurn = std::max(counts_.LongestComputerTurn, turnTicks_);
            }
        } else {
            const bool wasComputerTurn = g_.ComputerTurn;
            Click();
            if (!wasComputerTurn && g_.ComputerTurn) turnTicks_ = 0;  // a new computer turn
        }
        ++counts_.Events;
        if (afterEvent) afterEvent();
    }
    return GameOver(g_);
}

}  // namespace vorlane
