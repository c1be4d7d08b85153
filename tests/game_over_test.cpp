// Both endings of a battle, the running score and the reveal.
#include "support/game_fixture.h"

namespace vorlane::testing {
namespace {

struct Ending {
    const char* name;
    bool humanWins;
    const char* result;
    SoundEffect tune;
};

const Ending kEndings[] = {
    {"human wins", true, "Game Over!  P1 Wins!", SoundEffect::Win},
    {"computer wins", false, "Game Over!  P2 Wins!", SoundEffect::Lose},
};

TEST(GameOver, EachEndingNamesTheWinnerCountsTheScoreAndRevealsTheFleet) {
    for (const Ending& e : kEndings) {
        SCOPED_TRACE(e.name);
        GameDriver d;
        d.StartBattle();
        d.PlayBattleToTheEnd(e.humanWins);
        const WindowModel& w = d.g.Window;

        EXPECT_FALSE(d.g.BattleOn);
        EXPECT_EQ(w.lbl1.Caption, e.result);
        ASSERT_FALSE(w.Sounds.empty());
        EXPECT_EQ(w.Sounds.back(), (SoundRequest{e.tune, 45}));
        // The last hit's explosion and the sinking come before the tune.
        const std::size_t n = w.Sounds.size();
        ASSERT_GE(n, 3u);
        EXPECT_EQ(w.Sounds[n - 3].Player, SoundEffect::Explosion);
        EXPECT_EQ(w.Sounds[n - 2].Player, SoundEffect::Sink);

        EXPECT_EQ(w.imgBG.Picture, e.humanWins ? Picture::BGWater : Picture::BGWater2);
        EXPECT_EQ(w.imgBG2.Picture, e.humanWins ? Picture::BGWater2 : Picture::BGWater);
        EXPECT_EQ(w.lblP1Wins.Caption, e.humanWins ? "Wins: 1" : "Wins: 0");
        EXPECT_EQ(w.lblP2Losses.Caption, e.humanWins ? "Losses: 1" : "Losses: 0");
        EXPECT_EQ(w.lblP2Wins.Caption, e.humanWins ? "Wins: 0" : "Wins: 1");
        EXPECT_EQ(w.lblP1Losses.Caption, e.humanWins ? "Losses: 0" : "Losses: 1");
        for (const Label* marker : {&w.lblTurn1, &w.lblTurn2}) {
            EXPECT_EQ(marker->Caption, "________________");
            EXPECT_EQ(marker->ForeColor, colour::Red);
        }
        // Every placed picture of both sides shows; the parked ones do not.
        for (const ShipInfo& info : Fleet) {
            for (int side = 0; side < 2; ++side) {
                EXPECT_TRUE(HorizontalPicture(w, info.ship)[side].Visible) << info.Tag << side;
                const ImageBox& parked = VerticalPicture(w, info.ship)[side];
                EXPECT_EQ(parked.Top, -500);
                // Sunk ships show both pictures; the other one stays parked out of sight.
                EXPECT_EQ(parked.Visible, SunkFlag(d.g, info.ship, side)) << info.Tag << side;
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
    ASSERT_TRUE(d.g.Window.tmrAIAttack.Enabled);
    const IntBoard before = d.g.Board1;
    const std::string log = d.g.Window.txtMoved2;
    const i16 lastTarget = d.g.TargetIndex;
    for (int i = 0; i < 20; ++i) {
        tmrAIAttack_Timer(d.g);
        EXPECT_GE(d.g.Window.tmrAIAttack.Interval, 1);
        EXPECT_LE(d.g.Window.tmrAIAttack.Interval, 10);
    }
    for (int i = 0; i < kCells; ++i) {
        EXPECT_EQ(d.g.Board1(RowOf(i), ColumnOf(i)), before(RowOf(i), ColumnOf(i)));
    }
    EXPECT_EQ(d.g.Window.txtMoved2, log);
    EXPECT_EQ(d.g.TargetIndex, lastTarget);
    EXPECT_EQ(d.g.Window.frmTarget.AimCell, lastTarget);
    d.Click2(99);
    EXPECT_EQ(d.g.Board2(0, 9), code::Water) << "no shot counts after the end";
    EXPECT_EQ(d.g.Window.lbl1.Caption, "Game Over!  P1 Wins!");
}

TEST(GameOver, TheScoreRunsOnOverNewGamesAndStopsAtItsLimit) {
    GameDriver d;
    for (int game = 1; game <= 3; ++game) {
        d.StartBattle();
        d.PlayBattleToTheEnd(game != 2);
        mnuReset_Click(d.g);
    }
    EXPECT_EQ(d.g.Player1Wins, 2);
    EXPECT_EQ(d.g.Player2Losses, 2);
    EXPECT_EQ(d.g.Player2Wins, 1);
    EXPECT_EQ(d.g.Player1Losses, 1);
    EXPECT_EQ(d.g.Window.lblP1Wins.Caption, "Wins: 2");
    EXPECT_EQ(d.g.Window.lblP1Losses.Caption, "Losses: 1");

    d.g.Player1Wins = 32766;
    d.g.Player2Losses = 32767;
    for (int game = 0; game < 2; ++game) {
        d.StartBattle();
        d.PlayBattleToTheEnd(true);
        mnuReset_Click(d.g);
    }
    EXPECT_EQ(d.g.Player1Wins, 32767);
    EXPECT_EQ(d.g.Player2Losses, 32767);
    EXPECT_EQ(d.g.Window.lblP1Wins.Caption, "Wins: 32767");
    EXPECT_EQ(d.g.Window.lblP2Losses.Caption, "Losses: 32767");
}

TEST(GameOver, NewGameAfterTheEndHidesAndParksEveryShipPicture) {
    GameDriver d;
    d.StartBattle();
    d.PlayBattleToTheEnd(false);
    mnuReset_Click(d.g);
    const auto pictures = ShipPicturesInRevealOrder(d.g.Window);
    for (auto* boxes : pictures) {
        for (const ImageBox& box : *boxes) {
            EXPECT_FALSE(box.Visible);
            EXPECT_EQ(box.Left, -500);
            EXPECT_EQ(box.Top, -500);
        }
    }
    EXPECT_EQ(d.g.Window.imgBG.Picture, Picture::BGWater);
    EXPECT_EQ(d.g.Window.lbl1.Caption, "Player 1's Turn");
    EXPECT_EQ(d.g.Window.lblP2Wins.Caption, "Wins: 1");
}

}  // namespace
}  // namespace vorlane::testing
