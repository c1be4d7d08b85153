#include "game/startup.h"

#include "game/turn_handover.h"
#include "opponent/turn_driver.h"
#include "view/reticle.h"
#include "view/sound_requests.h"
#include "view/status_display.h"

namespace vorlane {
namespace {

void BuildCellNames(GameState& g) {
    for (int r = 0; r < kBoardSide; ++r) {
        for (int c = 0; c < kBoardSide; ++c) {
            g.CellName.Set(r, c, std::string(1, static_cast<char>('A' + c)) + std::to_string(r + 1));
        }
    }
}

void DrawHuntParity(GameState& g) {
    g.HuntParity = static_cast<i16>(RandomBelow(*g.Random, 2));
}

void ResetFleetFields(GameState& g) {
    for (int side = 0; side < 2; ++side) {
        for (const ShipInfo& info : Fleet) {
            SunkFlag(g, info.ship)[side] = false;
            PlacingFlag(g, info.ship)[side] = info.ship == Ship::Carrier;
            Health(g, info.ship)[side] = static_cast<i16>(info.Length);
        }
        g.AnchorSet[side] = false;
    }
}

void ParkShipPictures(WindowModel& w) {
    for (const ShipInfo& info : Fleet) {
        for (auto* boxes : {&HorizontalPicture(w, info.ship), &VerticalPicture(w, info.ship)}) {
            for (ImageBox& box : *boxes) {
                box.Visible = false;
                box.Left = box.Top = layout::kParkedPosition;
            }
        }
    }
}

// The reset shared by start-up and New Game; `newGame` adds the move-log
// wipe and a fresh parity draw that start-up does on its own.
void CommonReset(GameState& g, bool newGame) {
    WindowModel& w = g.Window;
    if (newGame) {
        w.txtMoved2.clear();
        DrawHuntParity(g);
    }
    g.Board1.Fill(code::Water);
    g.Board2.Fill(code::Water);
    for (int i = 0; i < kCells; ++i) {
        w.imgWater[i].Tag = "Void";
        w.imgWater2[i].Tag = "Void";
    }
    g.Board1Text.Fill(std::string());
    for (PictureCell& cell : w.imgWater) cell.Picture = Picture::Grid;
    for (PictureCell& cell : w.imgWater2) cell.Picture = Picture::Grid2;
    w.imgBG.Picture = Picture::BGWater;
    w.imgBG2.Picture = Picture::BGWater;

    g.BattleOn = false;
    HandTurnTo(g, kHuman);
    g.TargetMode = false;
    ResetFleetFields(g);

    w.tmrAIPlacement.Enabled = false;
    ParkShipPictures(w);
    for (const ShipInfo& info : Fleet) {
        for (Label& l : StatusLabel(w, info.ship)) l.BackColor = colour::WindowBackground;
    }
    w.lbl2.Caption = "Place Your 'Aircraft Carrier'.";
    g.PlacementPhase = true;
    ShowTurn(g);
}

}  // namespace

void Form_Load(GameState& g) {
    ShowReticle(g);
    g.Random->Randomize();
    g.Window.Pointer = MousePointer::Hourglass;
    BuildCellNames(g);
    SetUpSoundPlayers(g);
    optAI3_Click(g);
    DrawHuntParity(g);
    CommonReset(g, false);
    g.Window.Pointer = MousePointer::Default;
}

void mnuReset_Click(GameState& g) {
    ShowReticle(g);
    g.Random->Randomize();
    g.Window.Pointer = MousePointer::Hourglass;
    CommonReset(g, true);
    g.Window.Pointer = MousePointer::Default;
}

void mnuExit_Click(GameState& g) { g.Window.QuitRequested = true; }
void Form_Unload(GameState& g) { g.Window.QuitRequested = true; }

}  // namespace vorlane
