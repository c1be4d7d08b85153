// Shots of both sides: hits, misses, void shots, sinking and the move log.
#include "support/game_fixture.h"
#include "game/grid_print.h"
#include "view/texts.h"

namespace vorlane::testing {
namespace {

using layout::LabelId;

// With the left-aligned fleets, screen columns 5 .. 9 of both boards are water.
constexpr int kWater[] = {9, 19, 29, 39, 49, 59, 69, 79, 89, 99, 8, 18, 28, 38, 48, 58, 68, 78};

// SetUp starts the battle, so every test begins with the human to fire on board 2. nextWater_
// steps through kWater, so each HumanMisses lands on a fresh water cell; a repeated cell would
// keep the turn. With 18 entries, a test can miss at most 18 times.
class Shots : public GameFixture {
protected:
    void SetUp() override { StartBattle(); }
    int nextWater_ = 0;
    // The human misses somewhere fresh, so the computer gets its turn.
    void HumanMisses() { Click2(kWater[nextWater_++]); }
    // The miss passes the turn while leaving the computer's fleet untouched, so ComputerFiresAt
    // runs on the computer's turn.
    void ComputerShootsAfterHumanMiss(int cell) {
        HumanMisses();
        ComputerFiresAt(cell);
    }
};

// Each case uses its own GameDriver, so the first shot cannot mark the board for the second. A
// miss gives code 7. A hit gives code 6, an explosion at 35 and Submarine health 2. Both hand the
// turn to the computer and enable its attack timer.
TEST_F(Shots, HumanShotOnBoard2MarksTheCellAndHandsTheTurnOver) {
    struct Case {
        const char* what;
        int cell;
        Picture picture;
        i16 newCode;
        bool explosion;
    };
    const Case cases[] = {
        {"miss", At(4, 7), Picture::FGMiss, 7, false},
        {"hit on the Submarine", At(5, 1), Picture::FGHit, 6, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameDriver d;
        d.StartBattle();
        // Cleared so that only the sound requests of this shot are compared.
        d.g.requests.sounds.clear();
        d.Click2(c.cell);
        EXPECT_EQ(ViewOf(d.g).cells[kComputer][c.cell], c.picture);
        EXPECT_EQ(GridCode(d.g.boards[kComputer][c.cell], kComputer), c.newCode);
        EXPECT_EQ(Caption(d.g, LabelId::TurnLine), "AI's Turn");
        EXPECT_FALSE(d.g.player1Turn);
        EXPECT_TRUE(d.g.player2Turn);
        EXPECT_TRUE(d.g.computerTurn);
        EXPECT_TRUE(d.g.timers[TimerId::ComputerAttack].enabled);
        EXPECT_EQ(ViewOf(d.g).boardHeader[kComputer].back, colour::Red);
        EXPECT_EQ(d.g.fleets[kComputer][Ship::Submarine].health, c.explosion ? 2 : 3);
        const std::vector<SoundRequest> explosion = {{SoundEffect::Explosion, 35}};
        EXPECT_EQ(d.g.requests.sounds, c.explosion ? explosion : std::vector<SoundRequest>{});
        EXPECT_EQ(d.g.anchorCell, c.cell);
        const std::string name = CellName(c.cell);
        // The first game after start-up keeps the log's initial line.
        EXPECT_EQ(d.LogLines(),
                  (std::vector<std::string>{": None :", ": 'P1' :: " + name + " :: :"}));
    }
}

TEST_F(Shots, TheMoveLogNamesTheCellOfBothSidesShots) {
    NewGame(g);  // New Game empties the log
    StartBattle();
    Click2(At(4, 2));
    ComputerFiresAt(At(3, 2));
    // Each entry ends in \r\n and names the side and the cell, P1's shot at (4, 2) as C5 and P2's
    // at (3, 2) as C4.
    EXPECT_EQ(EnglishMoveLog(ViewOf(g)), ": 'P1' :: C5 :: :\r\n: 'P2' :: C4 :: :\r\n");
}

TEST_F(Shots, ClicksThatDoNotCountChangeNothing) {
    // This shot passes the turn, and its grid code is kept to check later that a repeated click
    // leaves it alone.
    Click2(At(0, 9));
    const std::string log = EnglishMoveLog(ViewOf(g));
    const int code = GridCode(g.boards[kComputer](0, 9), kComputer);
    // During the computer's turn, board-2 clicks are ignored.
    Click2(At(0, 8));
    EXPECT_EQ(GridCode(g.boards[kComputer](0, 8), kComputer), 0);
    EXPECT_EQ(EnglishMoveLog(ViewOf(g)), log);
    ComputerFiresAt(At(0, 9));
    // A second click on a cell already fired at keeps the turn, logs nothing.
    g.requests.sounds.clear();
    const std::string logBefore = EnglishMoveLog(ViewOf(g));
    // A repeated cell is refused whole: no code change, no sound, no log line, and the turn and
    // caption stay with player 1.
    Click2(At(0, 9));
    EXPECT_EQ(GridCode(g.boards[kComputer](0, 9), kComputer), code);
    EXPECT_TRUE(g.player1Turn);
    EXPECT_FALSE(g.timers[TimerId::ComputerAttack].enabled);
    EXPECT_EQ(Caption(g, LabelId::TurnLine), "Player 1's Turn");
    EXPECT_EQ(EnglishMoveLog(ViewOf(g)), logBefore);
    EXPECT_TRUE(g.requests.sounds.empty());
    // Board-1 clicks never fire.
    Click1(At(9, 9));
    EXPECT_EQ(GridCode(g.boards[kHuman](9, 9), kHuman), 0);
    EXPECT_EQ(ViewOf(g).cells[kHuman][At(9, 9)], Picture::Grid);
}

TEST_F(Shots, AComputerMissOnBoard1IsMarkedInCodePictureAndTag) {
    ComputerShootsAfterHumanMiss(At(2, 7));
    // A computer miss uses the same code 7 on board 1 as a human miss does on board 2, and both
    // boards tag it "Miss".
    EXPECT_EQ(GridCode(g.boards[kHuman](2, 7), kHuman), 7);
    EXPECT_EQ(ViewOf(g).cells[kHuman][At(2, 7)], Picture::FGMiss);
    EXPECT_STREQ(GridTag(g.boards[kHuman][At(2, 7)]), "Miss");
    EXPECT_STREQ(GridTag(g.boards[kComputer][kWater[0]]), "Miss");
}

TEST_F(Shots, AHitThatDoesNotSinkAnnouncesNothing) {
    g.requests.sounds.clear();
    ComputerShootsAfterHumanMiss(At(3, 0));  // the Destroyer's first cell
    EXPECT_EQ(GridCode(g.boards[kHuman](3, 0), kHuman), 6);
    EXPECT_EQ(g.fleets[kHuman][Ship::Destroyer].health, 2);
    EXPECT_EQ(g.requests.sounds, (std::vector<SoundRequest>{{SoundEffect::Explosion, 35}}));
    EXPECT_EQ(Caption(g, LabelId::PromptLine), "Battle!");
    EXPECT_FALSE(g.fleets[kHuman][Ship::Destroyer].sunk);
}

TEST_F(Shots, TheLastHitOnTheHumansDestroyerSinksIt) {
    ComputerShootsAfterHumanMiss(At(3, 0));
    ComputerShootsAfterHumanMiss(At(3, 1));
    g.targetMode = true;  // the computer believed a hit ship still floats
    g.requests.sounds.clear();
    ComputerShootsAfterHumanMiss(At(3, 2));

    EXPECT_EQ(g.requests.sounds, (std::vector<SoundRequest>{{SoundEffect::Explosion, 35},
                                                         {SoundEffect::Sink, 35}}));
    EXPECT_EQ(Caption(g, LabelId::PromptLine), "P1 'Destroyer' is down!");
    EXPECT_EQ(ViewOf(g).fleetStatus[kHuman][Ship::Destroyer].back, colour::Red);
    EXPECT_EQ(ViewOf(g).fleetStatus[kComputer][Ship::Destroyer].back, colour::WindowBackground);
    for (int c = 0; c < 3; ++c) {
        // Sunk cells on the human board read -1, while the computer's sunk Carrier reads -2 on its
        // board, so the two boards use different sunk codes.
        EXPECT_EQ(GridCode(g.boards[kHuman](3, c), kHuman), -1);
        EXPECT_STREQ(GridTag(g.boards[kHuman][At(3, c)]), "Destroyer");
    }
    EXPECT_EQ(g.fleets[kHuman][Ship::Destroyer].health, 0);
    EXPECT_TRUE(g.fleets[kHuman][Ship::Destroyer].sunk);
    EXPECT_FALSE(g.targetMode);
    EXPECT_TRUE(ViewOf(g).shipPictures[kHuman][Ship::Destroyer][kAcross].shown);

    // Announced once only: the next shots do not repeat it.
    g.requests.sounds.clear();
    // A later shot keeps the old prompt and requests no sound at all, not even a splash.
    ComputerShootsAfterHumanMiss(At(0, 9));
    EXPECT_TRUE(g.requests.sounds.empty());
    EXPECT_EQ(Caption(g, LabelId::PromptLine), "P1 'Destroyer' is down!");
}

TEST_F(Shots, SinkingAComputerShipShowsItWhereItLies) {
    // Each round, the human hits the next Carrier cell in row 9 and the computer fires into water
    // on board 1, so the fifth hit sinks it.
    for (int c = 0; c < 5; ++c) {
        EXPECT_FALSE(ViewOf(g).shipPictures[kComputer][Ship::Carrier][kAcross].shown) << "hidden before the last hit";
        Click2(At(9, c));
        ComputerFiresAt(kWater[c]);
    }
    EXPECT_EQ(Caption(g, LabelId::PromptLine), "P2 'Carrier' is down!");
    EXPECT_EQ(ViewOf(g).fleetStatus[kComputer][Ship::Carrier].back, colour::Red);
    for (int c = 0; c < 5; ++c) EXPECT_EQ(GridCode(g.boards[kComputer](9, c), kComputer), -2);
    const ShipPicture shown = ViewOf(g).shipPictures[kComputer][Ship::Carrier][kAcross];
    EXPECT_TRUE(shown.shown);
    EXPECT_EQ(shown.box.Left, 5400);
    EXPECT_EQ(shown.box.Top, 6120);
    EXPECT_EQ(shown.box.Width, 1815);
    // Its other picture is shown too, but placement never moved it.
    EXPECT_TRUE(ViewOf(g).shipPictures[kComputer][Ship::Carrier][kUpright].shown);
    EXPECT_EQ(ViewOf(g).shipPictures[kComputer][Ship::Carrier][kUpright].box.Top, -500);
    EXPECT_EQ(g.fleets[kComputer][Ship::Carrier].health, 0);
    // Sinking one ship does not end the battle.
    EXPECT_TRUE(g.battleOn);
}

TEST_F(Shots, ThePatrolBoatsSinkingMessageHasABlankItsTagNone) {
    Click2(At(1, 0));
    ComputerFiresAt(kWater[0]);
    Click2(At(1, 1));
    // The prompt spells "Patrol Boat" with a space, while the grid tag stays "PatrolBoat". The
    // sinking shot still hands the turn to the computer.
    EXPECT_EQ(Caption(g, LabelId::PromptLine), "P2 'Patrol Boat' is down!");
    EXPECT_STREQ(GridTag(g.boards[kComputer][At(1, 1)]), "PatrolBoat");
    EXPECT_EQ(GridCode(g.boards[kComputer](1, 1), kComputer), -2);
    EXPECT_EQ(Caption(g, LabelId::TurnLine), "AI's Turn");
}

}  // namespace
}  // namespace vorlane::testing
