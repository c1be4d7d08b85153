// Everything a test may want to compare before and after an event: what
// the window shows (boards' pictures and tags, ship pictures, captions,
// markers, the log, timers, requests) and the game state behind it.
#pragma once

#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "game/game_state.h"

namespace vorlane::testing {

// left, top, width, height, shown, picture
using ShipBox = std::tuple<int, int, int, int, bool, Picture>;

struct Snapshot {
    explicit Snapshot(const GameState& g);

    std::vector<int> board1, board2;
    std::vector<std::string> text1;  // Board1Text
    std::vector<std::string> tags1, tags2;
    std::vector<Picture> pictures1, pictures2;
    // Per element (0 over board 1, 1 over board 2): each ship's horizontal
    // and vertical picture, in fleet order.
    std::array<std::vector<ShipBox>, 2> shipBoxes;
    std::array<std::vector<bool>, 2> placing;  // per side, in fleet order
    std::vector<int> health;                   // side 0's ships, then side 1's
    std::vector<bool> sunk;
    // AnchorSet of both sides, PlacementPhase, BattleOn, Player1Turn,
    // Player2Turn, ComputerTurn, TargetMode.
    std::vector<bool> flags;
    std::vector<int> anchor;  // AnchorRow, AnchorColumn, AnchorIndex
    std::vector<int> score;   // P1 wins, P1 losses, P2 wins, P2 losses
    std::string lbl1, lbl2, log, turn1, turn2;
    Colour p1Header, p2Header;
    bool placementTimer = false, attackTimer = false;
    std::size_t sounds = 0, boxes = 0;  // requests not yet taken
    long long replacements = 0;         // by the turn bound
};

// Every part of `after` equals `before`. ClickRow, ClickColumn and
// TargetIndex are not compared: every click and pick writes them.
void ExpectSameSnapshot(const Snapshot& before, const Snapshot& after);

}  // namespace vorlane::testing
