// The six difficulty levels of the computer opponent, in one table: the
// caption and colour of each level's option button, how the level picks the
// cell of board 1 it fires at, how its shot step treats TargetMode, and how
// it picks the cells of its own placement. Everything that differs from one
// level to another is read from here.
#pragma once

#include "view/colour.h"

namespace vorlane {

struct GameState;

inline constexpr int kLevelCount = 6;

// How the shot step treats TargetMode after the shot.
struct TargetModeRule {
    bool HitSets;      // a hit sets it True
    bool MissClears;   // a miss sets it False
    bool HitCellSets;  // a shot at a hit cell (code 6) sets it True
};

// Puts a cell index 0 .. 99 into TargetIndex.
using CellPick = void (*)(GameState&);

struct Level {
    const char* Caption;     // of the option button, and in "P2 (...)"
    Colour ButtonColour;     // the option button's text
    CellPick FiringPick;     // the cell of board 1 to fire at
    bool WeighsCells;        // the firing pick builds the weight grid
    TargetModeRule ShotRule;
    CellPick PlacementPick;  // the cell of board 2 for the ship step
};

// Level n, 1 "Very Easy" .. 6 "Experimental"; nullptr for any other n.
const Level* LevelOf(int n);

}  // namespace vorlane
