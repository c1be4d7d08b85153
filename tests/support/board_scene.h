// Board 1 as the computer sees it in the middle of a battle, written
// straight into a started game: hits on ships still afloat, misses and cells
// of sunk ships, with the cell texts the shot resolution would leave.
#pragma once

#include <set>
#include <utility>
#include <vector>

#include "game/events.h"
#include "opponent/levels.h"

namespace vorlane::testing {

using Cells = std::vector<std::pair<int, int>>;  // (row, column)

struct Scene {
    Cells hits;
    Cells misses;
    Cells sunk;
    std::vector<Ship> sunkShips;  // the human's ships reported sunk
};

inline void PaintScene(GameState& g, const Scene& s) {
    for (auto [r, c] : s.hits) {
        g.Board1.Set(r, c, code::Hit);
        g.Board1Text.Set(r, c, "Hit");
    }
    for (auto [r, c] : s.misses) {
        g.Board1.Set(r, c, code::Miss);
        g.Board1Text.Set(r, c, "Miss");
    }
    for (auto [r, c] : s.sunk) {
        g.Board1.Set(r, c, code::DeadBoard1);
        g.Board1Text.Set(r, c, "Dead");
    }
    for (Ship ship : s.sunkShips) SunkFlag(g, ship)[kHuman] = true;
}

// Runs a level's pick: it builds its grid and picks its target, and
// nothing is fired at.
inline int PickOf(GameState& g, int level) {
    SelectDifficulty(g, level);
    LevelOf(level)->FiringPick(g);
    return g.TargetIndex;
}

// The cells a level picks over many ticks of the same scene, as (row, column).
inline std::set<std::pair<int, int>> PicksOf(GameState& g, int level, int ticks, bool targetMode) {
    std::set<std::pair<int, int>> picks;
    for (int t = 0; t < ticks; ++t) {
        g.TargetMode = targetMode;
        const int i = PickOf(g, level);
        picks.insert({RowOf(i), ColumnOf(i)});
    }
    return picks;
}

}  // namespace vorlane::testing
