// The human's board as the computer sees it in the middle of a battle,
// written straight into a started game: hits on ships still afloat, misses
// and cells of sunk ships. (Which ship a hit lies on does not matter to a
// level's pick, so the scene leaves it out.)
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
    Board& board = g.boards[kHuman];
    for (auto [r, c] : s.hits) board.Set(r, c, {std::nullopt, Mark::Hit});
    for (auto [r, c] : s.misses) board.Set(r, c, {std::nullopt, Mark::Miss});
    for (auto [r, c] : s.sunk) board.Set(r, c, {std::nullopt, Mark::Sunk});
    for (Ship ship : s.sunkShips) g.fleets[kHuman][ship].sunk = true;
}

// Runs a level's pick: it builds its grid and picks its target, and
// nothing is fired at.
inline int PickOf(GameState& g, int level) {
    SelectLevel(g, level);
    LevelOf(level)->firingPick(g);
    return g.targetCell;
}

// The cells a level picks over many ticks of the same scene, as (row, column).
inline std::set<std::pair<int, int>> PicksOf(GameState& g, int level, int ticks, bool targetMode) {
    std::set<std::pair<int, int>> picks;
    for (int t = 0; t < ticks; ++t) {
        g.targetMode = targetMode;
        const int i = PickOf(g, level);
        picks.insert({RowOf(i), ColumnOf(i)});
    }
    return picks;
}

}  // namespace vorlane::testing
