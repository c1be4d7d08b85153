// Both endings of a battle, the running score and the reveal.
#include "support/game_fixture.h"
#include "game/grid_print.h"
#include "view/texts.h"

namespace vorlane::testing {
namespace {

using layout::LabelId;

// One row of the table-driven ending test: the trace label, which side wins, the turn-line text
// expected afterwards and the tune expected last.
struct Ending {
    const char* name;
    bool humanWins;
    const char* result;
    SoundEffect tune;
};

// Both rows run through the same test body: a human win expects "P1 Wins!" and the Win tune, and a
// computer win expects "P2 Wins!" and the Lose tune.
const Ending kEndings[] = {
    {"human wins", true, "Game Over!  P1 Wins!", SoundEffect::Win},
    {"computer wins", false, "Game Over!  P2 Wins!", SoundEffect::Lose},
};

// Each ending plays a fresh battle to its end. The test then checks the result text, the sound
// order, the board backgrounds, the score labels, the turn markers and the revealed ship pictures.
TEST(GameOver, EachEndingNamesTheWinnerCountsTheScoreAndRevealsTheFleet) {
    for (const Ending& e : kEndings) {
        SCOPED_TRACE(e.name);
        GameDriver d;
        d.StartBattle();
        d.PlayBattleToTheEnd(e.humanWins);
        const WindowView w = ViewOf(d.g);
        const std::vector<SoundRequest>& sounds = d.g.requests.sounds;

        EXPECT_FALSE(d.g.battleOn);
        EXPECT_EQ(English(w.turnLine.text), e.result);
        ASSERT_FALSE(sounds.empty());
        // The closing tune must be the very last sound request, and it carries 45 as its second
        // field.
        EXPECT_EQ(sounds.back(), (SoundRequest{e.tune, 45}));
        // The last hit's explosion and the sinking come before the tune.
        const std::size_t n = sounds.size();
        // This guard comes before indexing n - 3, so that a short list cannot wrap the unsigned
        // index.
        ASSERT_GE(n, 3u);
        EXPECT_EQ(sounds[n - 3].effect, SoundEffect::Explosion);
        EXPECT_EQ(sounds[n - 2].effect, SoundEffect::Sink);

        // The winner's board keeps BGWater and the loser's board turns BGWater2. For example, when
        // the human wins, board 1 stays BGWater and board 2 shows BGWater2.
        EXPECT_EQ(w.boardBackground[kHuman], e.humanWins ? Picture::BGWater : Picture::BGWater2);
        EXPECT_EQ(w.boardBackground[kComputer], e.humanWins ? Picture::BGWater2 : Picture::BGWater);
        // One game leaves the winner at one win and the loser at one loss, so each of the four
        // labels reads 1 or 0 according to humanWins.
        EXPECT_EQ(English(w.wins[kHuman].text), e.humanWins ? "Wins: 1" : "Wins: 0");
        EXPECT_EQ(English(w.losses[kComputer].text), e.humanWins ? "Losses: 1" : "Losses: 0");
        EXPECT_EQ(English(w.wins[kComputer].text), e.humanWins ? "Wins: 0" : "Wins: 1");
        EXPECT_EQ(English(w.losses[kHuman].text), e.humanWins ? "Losses: 0" : "Losses: 1");
        for (const Label& marker : w.turnMarker) {
            EXPECT_EQ(English(marker.text), "________________");
            EXPECT_EQ(marker.fore, colour::Red);
        }
        // Every placed picture of both sides shows; the parked ones do not.
        for (const ShipClass& ship : kFleet) {
            for (int side = 0; side < 2; ++side) {
                // At the end, every ship of both fleets shows its across picture.
                EXPECT_TRUE(w.shipPictures[side][ship.ship][kAcross].shown) << ship.gridTag << side;
                const ShipPicture& parked = w.shipPictures[side][ship.ship][kUpright];
                // The upright picture stays parked at Top -500 for every ship, sunk or not.
                EXPECT_EQ(parked.box.Top, -500);
                // Sunk ships show both pictures; the other one stays parked out of sight.
                EXPECT_EQ(parked.shown, d.g.fleets[side][ship.ship].sunk) << ship.gridTag << side;
            }
        }
    }
}

TEST(GameOver, NothingFiresAfterTheEnd) {
    GameDriver d;
    d.StartBattle();
    d.PlayBattleToTheEnd(true);
    // The winning shot handed the turn over, so the attack timer still runs,
    // but its ticks only re-time it and move the ring.
    ASSERT_TRUE(d.g.timers[TimerId::ComputerAttack].enabled);
    const Board before = d.g.boards[kHuman];
    const std::string log = EnglishMoveLog(ViewOf(d.g));
    const i16 lastTarget = d.g.targetCell;
    // Twenty ticks run after the end, and each one must keep the re-timed interval within 1..10.
    for (int i = 0; i < 20; ++i) {
        ComputerAttackTick(d.g);
        EXPECT_GE(d.g.timers[TimerId::ComputerAttack].interval, 1);
        EXPECT_LE(d.g.timers[TimerId::ComputerAttack].interval, 10);
    }
    // The ticks fired nothing: the human board, the move log, the target cell and the aim ring all
    // match their values before the ticks.
    EXPECT_EQ(d.g.boards[kHuman], before);
    EXPECT_EQ(EnglishMoveLog(ViewOf(d.g)), log);
    EXPECT_EQ(d.g.targetCell, lastTarget);
    EXPECT_EQ(d.g.aimRing.cell, lastTarget);
    // A click on board 2 after the end must leave the clicked cell's grid code at 0 and the turn
    // line unchanged.
    d.Click2(99);
    EXPECT_EQ(GridCode(d.g.boards[kComputer](0, 9), kComputer), 0) << "no shot counts after the end";
    EXPECT_EQ(Caption(d.g, LabelId::TurnLine), "Game Over!  P1 Wins!");
}

// The score survives NewGame. Games 1 and 3 are human wins and game 2 is a computer win, which
// gives 2 to 1.
TEST(GameOver, TheScoreRunsOnOverNewGamesAndStopsAtItsLimit) {
    GameDriver d;
    for (int game = 1; game <= 3; ++game) {
        d.StartBattle();
        d.PlayBattleToTheEnd(game != 2);
        NewGame(d.g);
    }
    EXPECT_EQ(d.g.wins[kHuman], 2);
    EXPECT_EQ(d.g.losses[kComputer], 2);
    EXPECT_EQ(d.g.wins[kComputer], 1);
    EXPECT_EQ(d.g.losses[kHuman], 1);
    EXPECT_EQ(Caption(d.g, LabelId::PlayerWins), "Wins: 2");
    EXPECT_EQ(Caption(d.g, LabelId::PlayerLosses), "Losses: 1");

    // The counts are set next to the 16-bit maximum. Two more human wins take the human's wins
    // from 32766 to 32767 and then hold them there, and the computer's losses stay at 32767.
    d.g.wins[kHuman] = 32766;
    d.g.losses[kComputer] = 32767;
    for (int game = 0; game < 2; ++game) {
        d.StartBattle();
        d.PlayBattleToTheEnd(true);
        NewGame(d.g);
    }
    EXPECT_EQ(d.g.wins[kHuman], 32767);
    EXPECT_EQ(d.g.losses[kComputer], 32767);
    EXPECT_EQ(Caption(d.g, LabelId::PlayerWins), "Wins: 32767");
    EXPECT_EQ(Caption(d.g, LabelId::ComputerLosses), "Losses: 32767");
}

// NewGame after a computer win hides every picture and parks it at -500, -500. It restores BGWater
// and the opening turn line but keeps the computer's win.
TEST(GameOver, NewGameAfterTheEndHidesAndParksEveryShipPicture) {
    GameDriver d;
    d.StartBattle();
    d.PlayBattleToTheEnd(false);
    NewGame(d.g);
    const WindowView w = ViewOf(d.g);
    for (int side = 0; side < 2; ++side) {
        for (const auto& pictures : w.shipPictures[side]) {
            for (const ShipPicture& picture : pictures) {
                EXPECT_FALSE(picture.shown);
                EXPECT_EQ(picture.box.Left, -500);
                EXPECT_EQ(picture.box.Top, -500);
            }
        }
    }
    EXPECT_EQ(ViewOf(d.g).boardBackground[kHuman], Picture::BGWater);
    EXPECT_EQ(Caption(d.g, LabelId::TurnLine), "Player 1's Turn");
    EXPECT_EQ(Caption(d.g, LabelId::ComputerWins), "Wins: 1");
}

}  // namespace
}  // namespace vorlane::testing
