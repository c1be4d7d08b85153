/*
 * Checks a game state after an event and returns a description of the first broken invariant, or
 * an empty string when all hold. BrokenInvariant runs its checks in a fixed order: the turn flags,
 * the cell marks, each side's fleet against its board and the window view's ship pictures, the
 * phase against the fleets, then the counters. Each check runs only while nothing earlier has
 * failed, and FleetBroken fills the placed and sunk values that PhaseBroken reads.
 * ComputerTurnLength is called around each event instead: Before, then the event, then After,
 * which counts the attack ticks of one computer turn and reports a turn longer than
 * kLongestComputerTurn.
 */
#include "fuzz/game_invariants.h"

#include <array>
#include <sstream>
#include <string_view>
#include <vector>

#include "opponent/turn_driver.h"
#include "view/window_view.h"

namespace vorlane {
namespace {

bool GameIsOver(const GameState& g) { return !g.placing && !g.battleOn; }

// The fold expression streams every part in order; bools print as 1 or 0, since no boolalpha is
// set.
template <typename... Parts>
std::string Say(const Parts&... parts) {
    std::ostringstream out;
    (out << ... << parts);
    return out.str();
}

const char* SideName(int side) { return side == kHuman ? "P1" : "P2"; }
const char* ShipName(Ship s) { return ClassOf(s).gridTag; }

// player2Turn must equal computerTurn and player1Turn must be its negation; placing and battleOn
// exclude each other.
std::string FlagsBroken(const GameState& g) {
    if (g.player2Turn != g.computerTurn) return "player2Turn differs from computerTurn";
    if (g.player1Turn == g.player2Turn) return "player1Turn is not the negation of player2Turn";
    if (g.battleOn && g.placing) return "battleOn and placing both set";
    return {};
}

// During placement no cell on either board may be fired at; a Hit or Sunk mark needs a ship under
// it, and a Miss must have none.
std::string CellsBroken(const GameState& g) {
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < kCells; ++i) {
            const Cell& c = g.boards[side][i];
            if (g.placing && IsFiredAt(c)) return Say("cell ", i, " fired at during the placement");
            if ((c.mark == Mark::Hit || c.mark == Mark::Sunk) && !c.ship) {
                return Say(SideName(side), " cell ", i, " is hit with no ship over it");
            }
            if (c.mark == Mark::Miss && c.ship) return Say(SideName(side), " cell ", i, " is a miss over a ship");
        }
    }
    return {};
}

// The cells a placement covers, from its anchor along its heading.
std::vector<int> PlacedCells(const ShipPlacement& p, int length) {
    std::vector<int> cells;
    int row = RowOf(p.anchor), column = ColumnOf(p.anchor);
    for (int k = 0; k < length; ++k) {
        cells.push_back(InBoard(row, column) ? IndexOf(row, column) : -1);
        switch (p.heading) {
            case Heading::Up: ++row; break;
            case Heading::Down: --row; break;
            case Heading::Right: ++column; break;
            case Heading::Left: --column; break;
        }
    }
    return cells;
}

// Ships are placed in fleet order; `placed` counts those on the board.
std::string FleetBroken(const GameState& g, const WindowView& view, int side, int& placed, bool& fleetSunk) {
    const Board& board = g.boards[side];
    // Ships before shipToPlace in fleet order stand; with no ship to place, the whole fleet does.
    // Example: ship 2 to place means ships 0 and 1 are on the board.
    const int next = g.shipToPlace[side] ? static_cast<int>(*g.shipToPlace[side]) : kShipCount;
    placed = next;
    fleetSunk = true;
    for (const ShipClass& ship : kFleet) {
        const ShipState& state = g.fleets[side][ship.ship];
        auto who = [&] { return Say(SideName(side), " ", ShipName(ship.ship), ": "); };
        const bool isPlaced = static_cast<int>(ship.ship) < next;
        if (state.placement.has_value() != isPlaced) return Say(who(), "placement ", state.placement.has_value(), " while ", next, " ships stand");
        int covered = 0, unhit = 0, sunkCells = 0;
        for (int i = 0; i < kCells; ++i) {
            if (board[i].ship != ship.ship) continue;
            ++covered;
            if (board[i].mark == Mark::Unfired) ++unhit;
            if (board[i].mark == Mark::Sunk) ++sunkCells;
        }
        if (covered != (isPlaced ? ship.length : 0)) return Say(who(), covered, " cells covered, placed ", isPlaced);
        if (isPlaced) {
            for (int cell : PlacedCells(*state.placement, ship.length)) {
                if (cell < 0 || board[cell].ship != ship.ship) return who() + "lies off its placement";
            }
        }
        // A placed ship's health is its count of unfired cells; a ship not yet placed keeps its
        // full length.
        if (state.health != (isPlaced ? unhit : ship.length)) {
            return Say(who(), "health ", state.health, " with ", unhit, " cells not hit");
        }
        // A ship is sunk exactly when its health is 0, and then every one of its cells is marked
        // Sunk; otherwise none is.
        if (state.sunk != (state.health == 0) || sunkCells != (state.sunk ? ship.length : 0)) {
            return Say(who(), "sunk ", state.sunk, " with health ", state.health, " and ", sunkCells, " sunk cells");
        }
        fleetSunk = fleetSunk && state.sunk;

        int overBoard = 0;
        for (const ShipPicture& picture : view.shipPictures[side][ship.ship]) {
            // A picture whose top lies below the first board background's top counts as over the
            // board; each placed ship needs exactly one.
            const bool onBoard = picture.box.Top > layout::kBoardBackground[0].Top;
            overBoard += onBoard ? 1 : 0;
            if (side == kHuman && onBoard && !picture.shown) return who() + "picture hidden";
            if (side == kComputer && picture.shown && !state.sunk && !GameIsOver(g)) {
                return who() + "picture shown before the ship sank or the game ended";
            }
        }
        if (overBoard != (isPlaced ? 1 : 0)) return Say(who(), overBoard, " pictures over the board");
    }
    return {};
}

// Which fleets stand and which are sunk, by the phase the flags name.
std::string PhaseBroken(const GameState& g, const PerSide<int>& placed, const PerSide<bool>& sunk) {
    // Human placing: the human's fleet is incomplete and the computer's empty. Computer placing:
    // the human's is complete and the computer's not. Battle: both complete, neither sunk. Game
    // over: both complete, exactly one sunk.
    const bool bothStand = placed[kHuman] == kShipCount && placed[kComputer] == kShipCount;
    if (g.placing && g.player1Turn) {
        if (placed[kHuman] == kShipCount || placed[kComputer] != 0) {
            return Say("the human places with ", placed[kHuman], " and ", placed[kComputer],
                       " ships on the boards");
        }
    } else if (g.placing) {
        if (placed[kHuman] != kShipCount || placed[kComputer] == kShipCount) {
            return Say("the computer places with ", placed[kHuman], " and ", placed[kComputer],
                       " ships on the boards");
        }
    } else if (g.battleOn) {
        if (!bothStand || sunk[kHuman] || sunk[kComputer]) {
            return "a battle without two whole fleets afloat";
        }
    } else if (!bothStand || sunk[kHuman] == sunk[kComputer]) {
        return "a game over without exactly one fleet sunk";
    }
    return {};
}

std::string CountersBroken(const GameState& g) {
    // Scores are never negative and mirror each other: the human's wins equal the computer's
    // losses, and the reverse.
    for (const i16 n : {g.wins[kHuman], g.losses[kHuman], g.wins[kComputer], g.losses[kComputer]}) {
        if (n < 0) return Say("a score counter reads ", n);
    }
    if (g.wins[kHuman] != g.losses[kComputer] || g.wins[kComputer] != g.losses[kHuman]) {
        return Say("score ", g.wins[kHuman], "/", g.losses[kHuman], " against ", g.wins[kComputer], "/",
                   g.losses[kComputer]);
    }
    // Move counters stay within 0..kCells, and the aimed cells must be board indices.
    for (const i16 n : g.cellsFiredAt) {
        if (n < 0 || n > kCells) return Say("a move counter reads ", n);
    }
    if (g.level < 1 || g.level > kLevelCount) return Say("level ", g.level);
    if (g.huntParity != 0 && g.huntParity != 1) return Say("huntParity ", g.huntParity);
    for (const i16 cell : {g.targetCell, g.anchorCell}) {
        if (cell < 0 || cell >= kCells) return Say("an aimed cell ", cell);
    }
    return {};
}

}  // namespace

std::string BrokenInvariant(const GameState& g) {
    std::string broken = FlagsBroken(g);
    if (broken.empty()) broken = CellsBroken(g);
    PerSide<int> placed{};
    PerSide<bool> sunk{};
    // The view is derived once and serves both sides' picture checks.
    const WindowView view = ViewOf(g);
    for (int side = 0; side < 2 && broken.empty(); ++side) {
        broken = FleetBroken(g, view, side, placed[side], sunk[side]);
    }
    if (broken.empty()) broken = PhaseBroken(g, placed, sunk);
    if (broken.empty()) broken = CountersBroken(g);
    return broken;
}

// Must run before each event, so that After counts a tick only if the computer was due to fire
// when it came.
void ComputerTurnLength::Before(const GameState& g) {
    computerToFire_ = ComputerMayFire(g);
}

std::string ComputerTurnLength::After(const GameState& g, bool attackTick) {
    // The count is read before it is reset, so the last tick of a turn that ends is still checked
    // against the limit.
    if (attackTick && computerToFire_) ++ticks_;
    const int ticks = ticks_;
    if (!g.battleOn || !g.computerTurn) ticks_ = 0;
    if (ticks > kLongestComputerTurn) {
        return Say("a computer turn took ", ticks, " ticks, more than ", kLongestComputerTurn);
    }
    return {};
}

}  // namespace vorlane
