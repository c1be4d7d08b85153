#include "human/human_firing.h"

#include "game/game_over.h"
#include "game/sinking.h"
#include "opponent/turn_bound.h"
#include "ui/sound_requests.h"
#include "ui/status_display.h"

namespace vorlane {

void HandOverToComputer(GameState& g) {
    g.Window.lbl1.Caption = "AI's Turn";
    GiveTurnTo(g, kComputer);
    g.Window.tmrAIAttack.Enabled = true;
    StartComputerTurn(g);
}

void imgWater2_MouseUp(GameState& g, int Index) {
    if (Index < 0 || Index >= kCells) return;
    g.Random->Randomize();
    SetClickCell(g, Index);
    if (g.PlacementPhase || !g.BattleOn || !g.Player1Turn) return;

    g.Side = kComputer;
    const i16 c = g.Board2(g.ClickRow, g.ClickColumn);
    if (IsShipCode(c)) {
        PlayExplosionSound(g);
        g.Window.imgWater2[Index].Picture = Picture::FGHit;
        --Health(g, ShipOfCode(c))[kComputer];
        g.Board2.Set(g.ClickRow, g.ClickColumn, code::Hit);
        HandOverToComputer(g);
    } else if (c == code::Water) {
        g.Window.imgWater2[Index].Picture = Picture::FGMiss;
        HandOverToComputer(g);
        g.Board2.Set(g.ClickRow, g.ClickColumn, code::Miss);
    }
    g.AnchorRow = g.ClickRow;
    g.AnchorColumn = g.ClickColumn;
    g.AnchorIndex = static_cast<i16>(Index);
    if (g.Player2Turn || g.ComputerTurn) {
        g.Window.txtMoved2 += ": 'P1' :: " + g.CellName(g.ClickRow, g.ClickColumn) + " :: :\r\n";
    }
    CheckSunkShips(g);
    ShowTurn(g);
    CheckGameOver(g);
}

}  // namespace vorlane
