// Everything a test may want to compare before and after an event: the
// game state and what the window shows of it, compared whole (both have a
// defaulted operator==).
#pragma once

#include <string>

#include "game/game_state.h"
#include "view/window_view.h"

namespace vorlane::testing {

struct Snapshot {
    // clickRow, clickColumn and targetCell are left out: every click and
    // pick writes them.
    explicit Snapshot(const GameState& g);

    GameState state;
    WindowView view;
};

// Every part of `after` equals `before`; a difference is described by the
// two grid prints and the status panel's texts.
void ExpectSameSnapshot(const Snapshot& before, const Snapshot& after);

// The board cells' tags as the grid print writes them, for a side.
std::vector<std::string> TagsOf(const GameState& g, int side);
// The board cells' codes as the grid print writes them, for a side.
std::vector<int> CodesOf(const GameState& g, int side);

}  // namespace vorlane::testing
