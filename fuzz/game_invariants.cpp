#include "fuzz/game_invariants.h"

#include <array>
#include <sstream>
#include <string_view>

namespace vorlane {
namespace {

template <typename... Parts>
std::string Say(const Parts&... parts) {
    std::ostringstream out;
    (out << ... << parts);
    return out.str();
}

const char* SideName(int side) { return side == kHuman ? "P1" : "P2"; }

std::string_view TextFor(i16 c) {
    switch (c) {
        case code::Hit: return "Hit";
        case code::Miss: return "Miss";
        case code::DeadBoard1: return "Dead";
        default: return "";
    }
}

// The ship whose tag text a cell carries, or -1.
int ShipOfTag(std::string_view tag) {
    for (const ShipInfo& info : Fleet) {
        if (tag == info.Tag) return static_cast<int>(info.ship);
    }
    return -1;
}

bool GameIsOver(const GameState& g) { return !g.PlacementPhase && !g.BattleOn; }

std::string FlagsBroken(const GameState& g) {
    if (g.Player2Turn != g.ComputerTurn) return "Player2Turn differs from ComputerTurn";
    if (g.Player1Turn == g.Player2Turn) return "Player1Turn is not the negation of Player2Turn";
    if (g.BattleOn && g.PlacementPhase) return "BattleOn and PlacementPhase both set";
    return {};
}

std::string CodesBroken(const GameState& g) {
    for (int i = 0; i < kCells; ++i) {
        const int r = RowOf(i), c = ColumnOf(i);
        const i16 b1 = g.Board1(r, c), b2 = g.Board2(r, c);
        if (b1 < code::DeadBoard1 || b1 > code::Miss) return Say("Board1 cell ", i, " holds ", b1);
        if (b2 < code::DeadBoard2 || b2 > code::Miss || b2 == code::DeadBoard1) {
            return Say("Board2 cell ", i, " holds ", b2);
        }
        if (g.PlacementPhase && (IsFiredAt(b1) || IsFiredAt(b2))) {
            return Say("cell ", i, " fired at during the placement");
        }
        const std::string& text = g.Board1Text(r, c);
        if (text != TextFor(b1)) {
            return Say("Board1Text of cell ", i, " reads '", text, "' over code ", b1);
        }
    }
    return {};
}

// What one side's board and cell tags say of each ship.
struct ShipCount {
    int Tagged = 0;  // cells carrying its tag
    int Whole = 0;   // cells still holding its code
    int Dead = 0;    // tagged cells holding the side's dead code
};

// Ships are placed in fleet order; `placed` counts those on the board.
std::string FleetBroken(const GameState& g, int side, int& placed, bool& fleetSunk) {
    const IntBoard& board = BoardOf(g, side);
    const auto& cells = CellsOf(g, side);
    const i16 dead = side == kHuman ? code::DeadBoard1 : code::DeadBoard2;
    std::array<ShipCount, kShipCount> count{};
    for (int i = 0; i < kCells; ++i) {
        const i16 v = board(RowOf(i), ColumnOf(i));
        if (IsShipCode(v)) ++count[v - 1].Whole;
        const std::string& tag = cells[i].Tag;
        const int s = ShipOfTag(tag);
        if (s >= 0) {
            ++count[s].Tagged;
            if (v == dead) ++count[s].Dead;
            if (v != Fleet[s].Code && v != code::Hit && v != dead) {
                return Say(SideName(side), " ", Fleet[s].Caption, " covers cell ", i, " holding ", v);
            }
        } else if ((tag != "Void" && tag != "Miss") || (tag == "Miss") != (v == code::Miss) ||
                   (v != code::Water && v != code::Miss)) {
            return Say(SideName(side), " cell ", i, " tagged '", tag, "' holds ", v);
        }
    }

    // The ship being placed and those after it are not on the board yet.
    int placing = kShipCount;
    for (const ShipInfo& info : Fleet) {
        if (!PlacingFlag(g, info.ship, side)) continue;
        if (placing < kShipCount) return Say(SideName(side), " places two ships at once");
        placing = static_cast<int>(info.ship);
    }
    placed = placing;
    fleetSunk = true;
    const WindowModel& w = g.Window;
    for (const ShipInfo& info : Fleet) {
        const int s = static_cast<int>(info.ship);
        const ShipCount& n = count[s];
        const bool isPlaced = s < placing;
        const i16 health = Health(g, info.ship, side);
        const bool sunk = SunkFlag(g, info.ship, side);
        auto who = [&] { return Say(SideName(side), " ", info.Caption, ": "); };
        if (n.Tagged != (isPlaced ? info.Length : 0)) {
            return Say(who(), n.Tagged, " cells tagged, placed ", isPlaced);
        }
        if (health != (isPlaced ? n.Whole : info.Length)) {
            return Say(who(), "health ", health, " with ", n.Whole, " cells not hit");
        }
        if (sunk != (health == 0) || n.Dead != (sunk ? info.Length : 0)) {
            return Say(who(), "sunk ", sunk, " with health ", health, " and ", n.Dead, " dead cells");
        }
        fleetSunk = fleetSunk && sunk;

        int overBoard = 0;
        for (const ImageBox* box :
             {&HorizontalPicture(w, info.ship)[side], &VerticalPicture(w, info.ship)[side]}) {
            const bool onBoard = box->Top > w.imgBG.Top;
            overBoard += onBoard ? 1 : 0;
            if (side == kHuman && onBoard && !box->Visible) return who() + "picture hidden";
            if (side == kComputer && box->Visible && !sunk && !GameIsOver(g)) {
                return who() + "picture shown before the ship sank or the game ended";
            }
        }
        if (overBoard != (isPlaced ? 1 : 0)) return Say(who(), overBoard, " pictures over the board");
    }
    return {};
}

// Which fleets stand and which are sunk, by the phase the flags name.
std::string PhaseBroken(const GameState& g, const PerSide<int>& placed, const PerSide<bool>& sunk) {
    const bool bothStand = placed[kHuman] == kShipCount && placed[kComputer] == kShipCount;
    if (g.PlacementPhase && g.Player1Turn) {
        if (placed[kHuman] == kShipCount || placed[kComputer] != 0) {
            return Say("the human places with ", placed[kHuman], " and ", placed[kComputer],
                       " ships on the boards");
        }
    } else if (g.PlacementPhase) {
        if (placed[kHuman] != kShipCount || placed[kComputer] == kShipCount) {
            return Say("the computer places with ", placed[kHuman], " and ", placed[kComputer],
                       " ships on the boards");
        }
    } else if (g.BattleOn) {
        if (!bothStand || sunk[kHuman] || sunk[kComputer]) {
            return "a battle without two whole fleets afloat";
        }
    } else if (!bothStand || sunk[kHuman] == sunk[kComputer]) {
        return "a game over without exactly one fleet sunk";
    }
    return {};
}

std::string CountersBroken(const GameState& g) {
    for (const i16 n : {g.Player1Wins, g.Player1Losses, g.Player2Wins, g.Player2Losses}) {
        if (n < 0) return Say("a score counter reads ", n);
    }
    if (g.Player1Wins != g.Player2Losses || g.Player2Wins != g.Player1Losses) {
        return Say("score ", g.Player1Wins, "/", g.Player1Losses, " against ", g.Player2Wins, "/",
                   g.Player2Losses);
    }
    for (const i16 n : g.MovesMade) {
        if (n < 0 || n > kCells) return Say("a move counter reads ", n);
    }
    if (g.AILevel < 1 || g.AILevel > kLevelCount) return Say("AILevel ", g.AILevel);
    if (g.HuntParity != 0 && g.HuntParity != 1) return Say("HuntParity ", g.HuntParity);
    for (const i16 cell : {g.TargetIndex, g.AnchorIndex}) {
        if (cell < 0 || cell >= kCells) return Say("an aimed cell ", cell);
    }
    return {};
}

}  // namespace

std::string BrokenInvariant(const GameState& g) {
    std::string broken = FlagsBroken(g);
    if (broken.empty()) broken = CodesBroken(g);
    PerSide<int> placed{};
    PerSide<bool> sunk{};
    for (int side = 0; side < 2 && broken.empty(); ++side) {
        broken = FleetBroken(g, side, placed[side], sunk[side]);
    }
    if (broken.empty()) broken = PhaseBroken(g, placed, sunk);
    if (broken.empty()) broken = CountersBroken(g);
    return broken;
}

void ComputerTurnLength::Before(const GameState& g) {
    computerToFire_ = !g.PlacementPhase && g.BattleOn && g.ComputerTurn;
}

std::string ComputerTurnLength::After(const GameState& g, bool attackTick) {
    if (attackTick && computerToFire_) ++ticks_;
    const int ticks = ticks_;
    if (!g.BattleOn || !g.ComputerTurn) ticks_ = 0;
    if (ticks > kLongestComputerTurn) {
        return Say("a computer turn took ", ticks, " ticks, more than ", kLongestComputerTurn);
    }
    return {};
}

}  // namespace vorlane
