#include "game/sinking.h"

#include "view/sound_requests.h"

namespace vorlane {
namespace {

void Sink(GameState& g, int side, const ShipInfo& info) {
    WindowModel& w = g.Window;
    PlaySinkSound(g);
    SunkFlag(g, info.ship)[side] = true;
    StatusLabel(w, info.ship)[side].BackColor = colour::Red;
    w.lbl2.Caption = info.SunkMessage[side];
    // Both pictures of the side are shown; the one placement did not move
    // stays parked outside the window.
    HorizontalPicture(w, info.ship)[side].Visible = true;
    VerticalPicture(w, info.ship)[side].Visible = true;
    if (side == kHuman) g.TargetMode = false;

    IntBoard& board = BoardOf(g, side);
    const auto& cells = CellsOf(g, side);
    const i16 dead = side == kHuman ? code::DeadBoard1 : code::DeadBoard2;
    for (int i = 0; i < kCells; ++i) {
        const int row = RowOf(i), column = ColumnOf(i);
        if (cells[i].Tag == info.Tag && board(row, column) == code::Hit) {
            board.Set(row, column, dead);
        }
    }
}

void RefreshTexts(GameState& g) {
    for (int i = 0; i < kCells; ++i) {
        const int row = RowOf(i), column = ColumnOf(i);
        switch (g.Board1(row, column)) {
            case code::DeadBoard1: g.Board1Text.Set(row, column, "Dead"); break;
            case code::Hit: g.Board1Text.Set(row, column, "Hit"); break;
            case code::Miss:
                g.Window.imgWater[i].Tag = "Miss";
                g.Board1Text.Set(row, column, "Miss");
                break;
            default: break;
        }
        if (g.Board2(row, column) == code::Miss) g.Window.imgWater2[i].Tag = "Miss";
    }
}

}  // namespace

void CheckSunkShips(GameState& g) {
    for (int side = 0; side < 2; ++side) {
        for (const ShipInfo& info : Fleet) {
            if (!SunkFlag(g, info.ship, side) && Health(g, info.ship, side) < 1) {
                Sink(g, side, info);
            }
        }
    }
    RefreshTexts(g);
}

}  // namespace vorlane
