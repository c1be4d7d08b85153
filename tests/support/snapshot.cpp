#include "support/snapshot.h"

#include <gtest/gtest.h>

namespace vorlane::testing {
namespace {

ShipBox BoxOf(const ImageBox& b) { return {b.Left, b.Top, b.Width, b.Height, b.Visible, b.Picture}; }

}  // namespace

Snapshot::Snapshot(const GameState& g) {
    const WindowModel& w = g.Window;
    for (int i = 0; i < kCells; ++i) {
        const int row = RowOf(i), column = ColumnOf(i);
        board1.push_back(g.Board1(row, column));
        board2.push_back(g.Board2(row, column));
        text1.push_back(g.Board1Text(row, column));
        tags1.push_back(w.imgWater[i].Tag);
        tags2.push_back(w.imgWater2[i].Tag);
        pictures1.push_back(w.imgWater[i].Picture);
        pictures2.push_back(w.imgWater2[i].Picture);
    }
    for (int side = 0; side < 2; ++side) {
        for (const ShipInfo& info : Fleet) {
            shipBoxes[side].push_back(BoxOf(HorizontalPicture(w, info.ship)[side]));
            shipBoxes[side].push_back(BoxOf(VerticalPicture(w, info.ship)[side]));
            placing[side].push_back(PlacingFlag(g, info.ship, side));
            health.push_back(Health(g, info.ship, side));
            sunk.push_back(SunkFlag(g, info.ship, side));
        }
    }
    flags = {g.AnchorSet[0], g.AnchorSet[1], g.PlacementPhase, g.BattleOn,
             g.Player1Turn,  g.Player2Turn,  g.ComputerTurn,   g.TargetMode};
    anchor = {g.AnchorRow, g.AnchorColumn, g.AnchorIndex};
    score = {g.Player1Wins, g.Player1Losses, g.Player2Wins, g.Player2Losses};
    lbl1 = w.lbl1.Caption;
    lbl2 = w.lbl2.Caption;
    log = w.txtMoved2;
    turn1 = w.lblTurn1.Caption;
    turn2 = w.lblTurn2.Caption;
    p1Header = w.lblP1Area.BackColor;
    p2Header = w.lblP2Area.BackColor;
    placementTimer = w.tmrAIPlacement.Enabled;
    attackTimer = w.tmrAIAttack.Enabled;
    sounds = w.Sounds.size();
    boxes = w.MessageBoxes.size();
    replacements = g.TurnBoundReplacements;
}

void ExpectSameSnapshot(const Snapshot& before, const Snapshot& after) {
    EXPECT_EQ(after.board1, before.board1) << "board 1";
    EXPECT_EQ(after.board2, before.board2) << "board 2";
    EXPECT_EQ(after.text1, before.text1) << "Board1Text";
    EXPECT_EQ(after.tags1, before.tags1) << "tags of board 1";
    EXPECT_EQ(after.tags2, before.tags2) << "tags of board 2";
    EXPECT_TRUE(after.pictures1 == before.pictures1) << "a picture of board 1 changed";
    EXPECT_TRUE(after.pictures2 == before.pictures2) << "a picture of board 2 changed";
    EXPECT_TRUE(after.shipBoxes == before.shipBoxes) << "a ship picture moved or changed visibility";
    EXPECT_EQ(after.placing, before.placing) << "Placing flags";
    EXPECT_EQ(after.health, before.health) << "health";
    EXPECT_EQ(after.sunk, before.sunk) << "sunk flags";
    EXPECT_EQ(after.flags, before.flags) << "anchor, phase, turn or target-mode flags";
    EXPECT_EQ(after.anchor, before.anchor) << "AnchorRow, AnchorColumn, AnchorIndex";
    EXPECT_EQ(after.score, before.score) << "score";
    EXPECT_EQ(after.lbl1, before.lbl1);
    EXPECT_EQ(after.lbl2, before.lbl2);
    EXPECT_EQ(after.log, before.log) << "move log";
    EXPECT_EQ(after.turn1, before.turn1);
    EXPECT_EQ(after.turn2, before.turn2);
    EXPECT_TRUE(after.p1Header == before.p1Header) << "lblP1Area colour";
    EXPECT_TRUE(after.p2Header == before.p2Header) << "lblP2Area colour";
    EXPECT_EQ(after.placementTimer, before.placementTimer) << "tmrAIPlacement.Enabled";
    EXPECT_EQ(after.attackTimer, before.attackTimer) << "tmrAIAttack.Enabled";
    EXPECT_EQ(after.sounds, before.sounds) << "sound requests";
    EXPECT_EQ(after.boxes, before.boxes) << "message boxes";
    EXPECT_EQ(after.replacements, before.replacements) << "turn bound replacements";
}

}  // namespace vorlane::testing
