// Shots of both sides: hits, misses, void shots, sinking and the move log.
#include "support/game_fixture.h"

namespace vorlane::testing {
namespace {

// With the left-aligned fleets, screen columns 5 .. 9 of both boards are water.
constexpr int kWater[] = {9, 19, 29, 39, 49, 59, 69, 79, 89, 99, 8, 18, 28, 38, 48, 58, 68, 78};

class Shots : public GameFixture {
protected:
    void SetUp() override { StartBattle(); }
    int nextWater_ = 0;
    // The human misses somewhere fresh, so the computer gets its turn.
    void HumanMisses() { Click2(kWater[nextWater_++]); }
    void ComputerShootsAfterHumanMiss(int cell) {
        HumanMisses();
        ComputerFiresAt(cell);
    }
};

TEST_F(Shots, HumanShotOnBoard2MarksTheCellAndHandsTheTurnOver) {
    struct Case {
        const char* what;
        int cell;
        Picture picture;
        i16 newCode;
        bool explosion;
    };
    const Case cases[] = {
        {"miss", At(4, 7), Picture::FGMiss, code::Miss, false},
        {"hit on the Submarine", At(5, 1), Picture::FGHit, code::Hit, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameDriver d;
        d.StartBattle();
        d.g.Window.Sounds.clear();
        d.Click2(c.cell);
        EXPECT_EQ(d.g.Window.imgWater2[c.cell].Picture, c.picture);
        EXPECT_EQ(d.g.Board2(RowOf(c.cell), ColumnOf(c.cell)), c.newCode);
        EXPECT_EQ(d.g.Window.lbl1.Caption, "AI's Turn");
        EXPECT_FALSE(d.g.Player1Turn);
        EXPECT_TRUE(d.g.Player2Turn);
        EXPECT_TRUE(d.g.ComputerTurn);
        EXPECT_TRUE(d.g.Window.tmrAIAttack.Enabled);
        EXPECT_EQ(d.g.Window.lblP2Area.BackColor, colour::Red);
        EXPECT_EQ(d.g.SubmarineHealth[kComputer], c.explosion ? 2 : 3);
        const std::vector<SoundRequest> explosion = {{SoundEffect::Explosion, 35}};
        EXPECT_EQ(d.g.Window.Sounds, c.explosion ? explosion : std::vector<SoundRequest>{});
        EXPECT_EQ(d.g.AnchorIndex, c.cell);
        const std::string name = d.g.CellName(RowOf(c.cell), ColumnOf(c.cell));
        // The first game after start-up keeps the log's initial line.
        EXPECT_EQ(d.LogLines(),
                  (std::vector<std::string>{": None :", ": 'P1' :: " + name + " :: :"}));
    }
}

TEST_F(Shots, TheMoveLogNamesTheCellOfBothSidesShots) {
    mnuReset_Click(g);  // New Game empties the log
    StartBattle();
    Click2(At(4, 2));
    ComputerFiresAt(At(3, 2));
    EXPECT_EQ(g.Window.txtMoved2, ": 'P1' :: C5 :: :\r\n: 'P2' :: C4 :: :\r\n");
}

TEST_F(Shots, ClicksThatDoNotCountChangeNothing) {
    Click2(At(0, 9));
    const std::string log = g.Window.txtMoved2;
    const i16 code = g.Board2(0, 9);
    // During the computer's turn, board-2 clicks are ignored.
    Click2(At(0, 8));
    EXPECT_EQ(g.Board2(0, 8), 0);
    EXPECT_EQ(g.Window.txtMoved2, log);
    ComputerFiresAt(At(0, 9));
    // A second click on a cell already fired at keeps the turn, logs nothing.
    g.Window.Sounds.clear();
    const std::string logBefore = g.Window.txtMoved2;
    Click2(At(0, 9));
    EXPECT_EQ(g.Board2(0, 9), code);
    EXPECT_TRUE(g.Player1Turn);
    EXPECT_FALSE(g.Window.tmrAIAttack.Enabled);
    EXPECT_EQ(g.Window.lbl1.Caption, "Player 1's Turn");
    EXPECT_EQ(g.Window.txtMoved2, logBefore);
    EXPECT_TRUE(g.Window.Sounds.empty());
    // Board-1 clicks never fire.
    Click1(At(9, 9));
    EXPECT_EQ(g.Board1(9, 9), 0);
    EXPECT_EQ(g.Window.imgWater[At(9, 9)].Picture, Picture::Grid);
}

TEST_F(Shots, AComputerMissOnBoard1IsMarkedInCodePictureTagAndText) {
    ComputerShootsAfterHumanMiss(At(2, 7));
    EXPECT_EQ(g.Board1(2, 7), code::Miss);
    EXPECT_EQ(g.Window.imgWater[At(2, 7)].Picture, Picture::FGMiss);
    EXPECT_EQ(g.Window.imgWater[At(2, 7)].Tag, "Miss");
    EXPECT_EQ(g.Board1Text(2, 7), "Miss");
    EXPECT_EQ(g.Window.imgWater2[kWater[0]].Tag, "Miss");
}

TEST_F(Shots, AHitThatDoesNotSinkAnnouncesNothing) {
    g.Window.Sounds.clear();
    ComputerShootsAfterHumanMiss(At(3, 0));  // the Destroyer's first cell
    EXPECT_EQ(g.Board1(3, 0), code::Hit);
    EXPECT_EQ(g.Board1Text(3, 0), "Hit");
    EXPECT_EQ(g.DestroyerHealth[kHuman], 2);
    EXPECT_EQ(g.Window.Sounds, (std::vector<SoundRequest>{{SoundEffect::Explosion, 35}}));
    EXPECT_EQ(g.Window.lbl2.Caption, "Battle!");
    EXPECT_FALSE(g.SunkDestroyer[kHuman]);
}

TEST_F(Shots, TheLastHitOnTheHumansDestroyerSinksIt) {
    ComputerShootsAfterHumanMiss(At(3, 0));
    ComputerShootsAfterHumanMiss(At(3, 1));
    g.TargetMode = true;  // the computer believed a hit ship still floats
    g.Window.Sounds.clear();
    ComputerShootsAfterHumanMiss(At(3, 2));

    EXPECT_EQ(g.Window.Sounds, (std::vector<SoundRequest>{{SoundEffect::Explosion, 35},
                                                         {SoundEffect::Sink, 35}}));
    EXPECT_EQ(g.Window.lbl2.Caption, "P1 'Destroyer' is down!");
    EXPECT_EQ(g.Window.lblStat4[kHuman].BackColor, colour::Red);
    EXPECT_EQ(g.Window.lblStat4[kComputer].BackColor, colour::WindowBackground);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(g.Board1(3, c), code::DeadBoard1);
        EXPECT_EQ(g.Board1Text(3, c), "Dead");
        EXPECT_EQ(g.Window.imgWater[At(3, c)].Tag, "Destroyer");
    }
    EXPECT_EQ(g.DestroyerHealth[kHuman], 0);
    EXPECT_TRUE(g.SunkDestroyer[kHuman]);
    EXPECT_FALSE(g.TargetMode);
    EXPECT_TRUE(g.Window.imgDestroyerH[kHuman].Visible);

    // Announced once only: the next shots do not repeat it.
    g.Window.Sounds.clear();
    ComputerShootsAfterHumanMiss(At(0, 9));
    EXPECT_TRUE(g.Window.Sounds.empty());
    EXPECT_EQ(g.Window.lbl2.Caption, "P1 'Destroyer' is down!");
}

TEST_F(Shots, SinkingAComputerShipShowsItWhereItLies) {
    for (int c = 0; c < 5; ++c) {
        EXPECT_FALSE(g.Window.imgCarrierH[kComputer].Visible) << "hidden before the last hit";
        Click2(At(9, c));
        ComputerFiresAt(kWater[c]);
    }
    EXPECT_EQ(g.Window.lbl2.Caption, "P2 'Carrier' is down!");
    EXPECT_EQ(g.Window.lblStat1[kComputer].BackColor, colour::Red);
    for (int c = 0; c < 5; ++c) EXPECT_EQ(g.Board2(9, c), code::DeadBoard2);
    const ImageBox& shown = g.Window.imgCarrierH[kComputer];
    EXPECT_TRUE(shown.Visible);
    EXPECT_EQ(shown.Left, 5400);
    EXPECT_EQ(shown.Top, 6120);
    EXPECT_EQ(shown.Width, 1815);
    // Its other picture is shown too, but placement never moved it.
    EXPECT_TRUE(g.Window.imgCarrierV[kComputer].Visible);
    EXPECT_EQ(g.Window.imgCarrierV[kComputer].Top, -500);
    EXPECT_EQ(g.CarrierHealth[kComputer], 0);
    EXPECT_TRUE(g.BattleOn);
}

TEST_F(Shots, ThePatrolBoatsSinkingMessageHasABlankItsTagNone) {
    Click2(At(1, 0));
    ComputerFiresAt(kWater[0]);
    Click2(At(1, 1));
    EXPECT_EQ(g.Window.lbl2.Caption, "P2 'Patrol Boat' is down!");
    EXPECT_EQ(g.Window.imgWater2[At(1, 1)].Tag, "PatrolBoat");
    EXPECT_EQ(g.Board2(1, 1), code::DeadBoard2);
    EXPECT_EQ(g.Window.lbl1.Caption, "AI's Turn");
}

}  // namespace
}  // namespace vorlane::testing
