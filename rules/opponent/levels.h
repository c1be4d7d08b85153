// The six difficulty levels of the computer opponent, in one table: the
// level's name, how it picks the cell of the human's board it fires at,
// how its shot step treats targetMode, and how it picks the cells of its
// own placement. Every rule that differs from one level to another is read
// from here (the colours of the levels' buttons are the view's:
// view/window_view.cpp).
#pragma once

#include "game/texts.h"

namespace vorlane {

struct GameState;

inline constexpr int kLevelCount = 6;

// How the shot step treats targetMode after the shot.
struct TargetModeRule {
    bool hitSets;      // a hit sets it
    bool missClears;   // a miss clears it
    bool hitCellSets;  // a shot at a cell already hit (a ship still afloat) sets it
};

// Puts a cell index 0 .. 99 into targetCell.
using CellPick = void (*)(GameState&);

struct Level {
    TextId name;             // of the level's button, and in "P2 (...)"
    CellPick firingPick;     // the cell of the human's board to fire at
    bool weighsCells;        // the firing pick builds the weight grid
    TargetModeRule shotRule;
    CellPick placementPick;  // the cell of the computer's board for the ship step
};

// Level n, 1 "Very Easy" .. 6 "Experimental"; nullptr for any other n.
const Level* LevelOf(int n);

}  // namespace vorlane
