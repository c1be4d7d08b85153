// Start-up, New Game and the state they leave behind.
#include <functional>
#include <set>

#include "support/game_fixture.h"

namespace vorlane::testing {
namespace {

using StartUp = GameFixture;

void ExpectFreshGame(const GameState& g) {
    for (int i = 0; i < kCells; ++i) {
        const int r = RowOf(i), c = ColumnOf(i);
        EXPECT_EQ(g.Board1(r, c), 0) << i;
        EXPECT_EQ(g.Board2(r, c), 0) << i;
        EXPECT_EQ(g.Board1Text(r, c), "") << i;
        EXPECT_EQ(g.Window.imgWater[i].Tag, "Void") << i;
        EXPECT_EQ(g.Window.imgWater2[i].Tag, "Void") << i;
        EXPECT_EQ(g.Window.imgWater[i].Picture, Picture::Grid) << i;
        EXPECT_EQ(g.Window.imgWater2[i].Picture, Picture::Grid2) << i;
    }
    EXPECT_TRUE(g.PlacementPhase);
    EXPECT_FALSE(g.BattleOn);
    EXPECT_TRUE(g.Player1Turn);
    EXPECT_FALSE(g.Player2Turn);
    EXPECT_FALSE(g.ComputerTurn);
    EXPECT_FALSE(g.TargetMode);
    EXPECT_FALSE(g.Window.tmrAIPlacement.Enabled);
    EXPECT_FALSE(g.Window.tmrAIAttack.Enabled);
    EXPECT_EQ(g.Window.lbl1.Caption, "Player 1's Turn");
    EXPECT_EQ(g.Window.lbl2.Caption, "Place Your 'Aircraft Carrier'.");
    EXPECT_EQ(g.Window.imgBG.Picture, Picture::BGWater);
    EXPECT_EQ(g.Window.imgBG2.Picture, Picture::BGWater);
    EXPECT_EQ(g.Window.lblP1Area.BackColor, colour::Red);
    EXPECT_EQ(g.Window.lblP2Area.BackColor, colour::Black);
    for (int side = 0; side < 2; ++side) {
        for (const ShipInfo& info : Fleet) {
            EXPECT_FALSE(SunkFlag(g, info.ship, side));
            EXPECT_EQ(Health(g, info.ship, side), info.Length);
            EXPECT_EQ(PlacingFlag(g, info.ship, side), info.ship == Ship::Carrier);
            EXPECT_EQ(StatusLabel(g.Window, info.ship)[side].BackColor, colour::WindowBackground);
            const WindowModel& w = g.Window;
            for (const ImageBox* box :
                 {&HorizontalPicture(w, info.ship)[side], &VerticalPicture(w, info.ship)[side]}) {
                EXPECT_FALSE(box->Visible) << info.Tag;
                EXPECT_EQ(box->Left, -500);
                EXPECT_EQ(box->Top, -500);
            }
        }
        EXPECT_FALSE(g.AnchorSet[side]);
    }
}

TEST_F(StartUp, LeavesTheHumanToPlaceTheCarrierAtNormal) {
    ScriptedRandom fresh;
    GameState s(fresh);
    Form_Load(s);
    ExpectFreshGame(s);
    EXPECT_EQ(s.AILevel, 3);
    EXPECT_TRUE(s.Window.optAI[2].Value);
    for (int n : {0, 1, 3, 4, 5}) EXPECT_FALSE(s.Window.optAI[n].Value);
    EXPECT_EQ(s.Window.lblP2Area.Caption, "P2 (Normal)");
    EXPECT_EQ(s.Window.txtMoved2, ": None :\r\n");
    EXPECT_TRUE(s.HuntParity == 0 || s.HuntParity == 1);
    EXPECT_EQ(s.Window.Pointer, MousePointer::Default);
    EXPECT_TRUE(s.Window.frmTarget.Visible);
    EXPECT_TRUE(s.Window.tmrTarget.Enabled);
    EXPECT_EQ(s.Window.wmpSound[0].File, "sink.wav");
    EXPECT_EQ(s.Window.wmpSound[1].File, "explosion1.wav");
    EXPECT_EQ(s.Window.wmpSound[2].File, "lose.mp3");
    EXPECT_EQ(s.Window.wmpSound[3].File, "win.mp3");
    for (const SoundPlayer& p : s.Window.wmpSound) EXPECT_EQ(p.Volume, 0);
    EXPECT_TRUE(s.Window.Sounds.empty()) << "nothing is heard before the first hit";
}

TEST_F(StartUp, NamesEveryCellByColumnLetterAndRowNumber) {
    EXPECT_EQ(g.CellName(0, 0), "A1");
    EXPECT_EQ(g.CellName(9, 0), "A10");
    EXPECT_EQ(g.CellName(0, 9), "J1");
    EXPECT_EQ(g.CellName(9, 9), "J10");
    EXPECT_EQ(g.CellName(4, 2), "C5");
    std::set<std::string> names;
    for (int i = 0; i < kCells; ++i) names.insert(g.CellName(RowOf(i), ColumnOf(i)));
    EXPECT_EQ(names.size(), 100u);
}

TEST_F(StartUp, ReadsBeyondTheBoardEdgeSeeWaterAndNoText) {
    StartBattle();
    Click2(At(5, 5));
    ComputerFiresAt(At(9, 0));  // a hit on the Carrier in the corner
    for (int d : {1, 2}) {
        for (auto [r, c] : {std::pair{-d, 0}, {9 + d, 0}, {0, -d}, {0, 9 + d}, {9 + d, 9 + d},
                            {-d, -d}}) {
            EXPECT_EQ(g.Board1(r, c), 0);
            EXPECT_EQ(g.Board2(r, c), 0);
            EXPECT_EQ(g.Board1Text(r, c), "");
            EXPECT_EQ(g.CellName(r, c), "");
        }
    }
    EXPECT_THROW(g.Board1.Set(10, 0, 1), std::out_of_range);
    EXPECT_THROW(g.Board2.Set(0, -1, 1), std::out_of_range);
}

// New Game from each phase of a game: everything but the score and the
// level goes back to the start, and nothing under way carries on.
TEST_F(StartUp, NewGameFromEveryPhaseStartsAfresh) {
    struct Case {
        const char* phase;
        std::function<void(GameDriver&)> reach;
    };
    const std::vector<Case> cases = {
        {"anchor set", [](GameDriver& f) { f.Click1(0); }},
        {"half the human's fleet", [](GameDriver& f) {
             f.Click1(0); f.Click1(1); f.Click1(20); f.Click1(21);
         }},
        {"the computer placing", [](GameDriver& f) {
             f.PlaceHumanFleet();
             f.ComputerAnchorTick(0);
             f.ComputerDirectionTick(1);
             f.ComputerAnchorTick(20);
         }},
        {"the human to fire", [](GameDriver& f) { f.StartBattle(); }},
        {"the computer to fire", [](GameDriver& f) { f.StartBattle(); f.Click2(55); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        GameDriver f;
        f.g.Player2Wins = 4;
        f.g.Player1Losses = 4;
        f.g.Window.lblP2Wins.Caption = "Wins: 4";
        c.reach(f);
        mnuReset_Click(f.g);
        ExpectFreshGame(f.g);
        EXPECT_EQ(f.g.Window.txtMoved2, "");
        EXPECT_EQ(f.g.AILevel, 1);
        EXPECT_EQ(f.g.Player2Wins, 4);
        EXPECT_EQ(f.g.Player1Losses, 4);
        EXPECT_EQ(f.g.Window.lblP2Wins.Caption, "Wins: 4");
        // Timers that would carry the old game on stay off.
        TimerClock clock(f.g);
        clock.AdvanceTo(5000);
        EXPECT_EQ(f.CellsWithCode(f.g.Board2, 1).size(), 0u);
        EXPECT_EQ(f.CellsWithCode(f.g.Board1, 7).size(), 0u);
        EXPECT_EQ(f.g.Window.lbl2.Caption, "Place Your 'Aircraft Carrier'.");
    }
}

}  // namespace
}  // namespace vorlane::testing
