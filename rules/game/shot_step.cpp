/*
 * Carries out one shot. MarkCell applies the shot table to the clicked cell of the target board,
 * marking, handing the turn over and calling the shooter's note. ApplyShot then stores the cell as
 * the anchor, logs fresh shots, and runs the sinking, turn display and game-over checks in that
 * order.
 */
#include "game/shot_step.h"

#include "game/game_over.h"
#include "game/sinking.h"
#include "game/sound_requests.h"
#include "game/status.h"
#include "game/turn_handover.h"

namespace vorlane {
namespace {

ShotResult MarkCell(GameState& g, const Shooter& shooter) {
    Board& board = g.boards[shooter.target];
    // A copy: a change reaches the board only through Set.
    Cell cell = board(g.clickRow, g.clickColumn);
    const auto note = [&](ShotResult r) {
        if (shooter.note) shooter.note(g, r);
        return r;
    };
    if (IsUnhitShip(cell)) {
        if (shooter.explosionFirst) PlayExplosionSound(g);
        // Health drops once per fresh hit; CheckSunkShips sinks the ship once it falls below 1.
        --g.fleets[shooter.target][*cell.ship].health;
        cell.mark = Mark::Hit;
        board.Set(g.clickRow, g.clickColumn, cell);
        note(ShotResult::Hit);
        if (!shooter.explosionFirst) PlayExplosionSound(g);
        HandTurnTo(g, shooter.target);
        return ShotResult::Hit;
    }
    if (IsOpenWater(cell)) {
        // On a miss the turn passes before the cell is marked, so the note sees the hand-over
        // already made.
        HandTurnTo(g, shooter.target);
        cell.mark = Mark::Miss;
        board.Set(g.clickRow, g.clickColumn, cell);
        return note(ShotResult::Miss);
    }
    // A cell already fired at gets no mark, no sound and no hand-over: Hit gives AtHit, Miss or
    // Sunk gives AtSpent.
    return note(cell.mark == Mark::Hit ? ShotResult::AtHit : ShotResult::AtSpent);
}

}  // namespace

ShotResult ApplyShot(GameState& g, const Shooter& shooter, int index) {
    const ShotResult result = MarkCell(g, shooter);
    g.anchorRow = g.clickRow;
    g.anchorColumn = g.clickColumn;
    g.anchorCell = static_cast<i16>(index);
    if (IsFresh(result)) g.moveLog.shots.push_back({shooter.side, IndexOf(g.clickRow, g.clickColumn)});
    CheckSunkShips(g);
    ShowTurn(g);
    CheckGameOver(g);
    return result;
}

}  // namespace vorlane
