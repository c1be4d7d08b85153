#include "game/game_over.h"

#include "game/sound_requests.h"

namespace vorlane {
namespace {

// The counters are 16-bit: they stop at their largest value.
void CountOne(i16& counter) {
    if (counter < kScoreLimit) ++counter;
}

void EndBattle(GameState& g, int winner) {
    g.battleOn = false;
    PlaySound(g, winner == kHuman ? SoundEffect::Win : SoundEffect::Lose);
    CountOne(g.losses[1 - winner]);
    CountOne(g.wins[winner]);
}

}  // namespace

void CheckGameOver(GameState& g) {
    if (FleetSunk(g, kHuman)) {
        EndBattle(g, kComputer);
        return;
    }
    if (FleetSunk(g, kComputer)) EndBattle(g, kHuman);
}

}  // namespace vorlane
