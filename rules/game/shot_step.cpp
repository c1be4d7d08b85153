#include "game/shot_step.h"

#include "game/game_over.h"
#include "game/sinking.h"
#include "game/turn_handover.h"
#include "view/sound_requests.h"
#include "view/status_display.h"

namespace vorlane {
namespace {

ShotResult Mark(GameState& g, const Shooter& shooter, int index) {
    IntBoard& board = BoardOf(g, shooter.Target);
    PictureCell& cell = CellsOf(g, shooter.Target)[index];
    const i16 c = board(g.ClickRow, g.ClickColumn);
    const auto note = [&](ShotResult r) {
        if (shooter.Note) shooter.Note(g, r);
        return r;
    };
    if (IsShipCode(c)) {
        if (shooter.ExplosionFirst) PlayExplosionSound(g);
        cell.Picture = Picture::FGHit;
        --Health(g, ShipOfCode(c))[shooter.Target];
        board.Set(g.ClickRow, g.ClickColumn, code::Hit);
        note(ShotResult::Hit);
        if (!shooter.ExplosionFirst) PlayExplosionSound(g);
        HandTurnTo(g, shooter.Target);
        return ShotResult::Hit;
    }
    if (c == code::Water) {
        cell.Picture = Picture::FGMiss;
        HandTurnTo(g, shooter.Target);
        board.Set(g.ClickRow, g.ClickColumn, code::Miss);
        return note(ShotResult::Miss);
    }
    return note(c == code::Hit ? ShotResult::AtHit : ShotResult::AtSpent);
}

}  // namespace

ShotResult ApplyShot(GameState& g, const Shooter& shooter, int index) {
    const ShotResult result = Mark(g, shooter, index);
    g.AnchorRow = g.ClickRow;
    g.AnchorColumn = g.ClickColumn;
    g.AnchorIndex = static_cast<i16>(index);
    if (IsFresh(result)) {
        g.Window.txtMoved2 += std::string(": '") + shooter.Player + "' :: " +
                              g.CellName(g.ClickRow, g.ClickColumn) + " :: :\r\n";
    }
    CheckSunkShips(g);
    ShowTurn(g);
    CheckGameOver(g);
    return result;
}

}  // namespace vorlane
