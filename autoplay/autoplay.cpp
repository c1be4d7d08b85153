#include "autoplay/autoplay.h"

#include <algorithm>

namespace vorlane {

bool GameOver(const GameState& g) { return !g.placing && !g.battleOn; }

void TakeRequests(GameState& g) {
    g.requests = {};
    g.printedLines.clear();
}

AutoPlayer::AutoPlayer(GameState& g, std::uint64_t seed) : g_(g), clock_(g), choices_(seed) {}

bool ComputerBusy(const GameState& g) {
    return g.timers[TimerId::ComputerPlacement].enabled ||
           (g.timers[TimerId::ComputerAttack].enabled && g.battleOn && g.computerTurn);
}

// Mostly the board the phase asks for; now and then the other one, which
// the game must ignore.
void AutoPlayer::Click() {
    const int cell = static_cast<int>(choices_.Next() % kCells);
    const bool wrongBoard = choices_.Next() % 8 == 0;
    const bool board1 = g_.placing != wrongBoard;
    if (board1) {
        PlayerCellReleased(g_, cell);
    } else {
        ComputerCellReleased(g_, cell);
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
            const bool computerFiring = g_.battleOn && g_.computerTurn;
            const std::optional<TimerId> id = clock_.Step(clock_.Now() + 10'000);
            if (id == TimerId::ComputerAttack) {
                ++counts_.AttackTicks;
                if (computerFiring) ++turnTicks_;
                counts_.LongestComputerTurn = std::max(counts_.LongestComputerTurn, turnTicks_);
            }
        } else {
            const bool wasComputerTurn = g_.computerTurn;
            Click();
            if (!wasComputerTurn && g_.computerTurn) turnTicks_ = 0;  // a new computer turn
        }
        ++counts_.Events;
        if (afterEvent) afterEvent();
    }
    return GameOver(g_);
}

}  // namespace vorlane
