// Place My Fleet: the human's ships still to place, placed at random by
// the rule the computer places its own fleet with.
#pragma once

#include <vector>

#include "game/game_state.h"

namespace vorlane {

// The most cells Place My Fleet feeds into the placement in one go. A
// whole fleet takes ten when no ship is refused, 13 on average and never
// more than 36 in 100,000 fleets at the first and the sixth level; the
// bound only keeps a random source that repeats itself from holding the
// game in refused ships.
inline constexpr int kPlaceMyFleetClicks = 10'000;

// Place My Fleet can be used: the human places (human/human_placement.h)
// and a level is chosen, whose pick it uses.
bool MayPlaceMyFleet(const GameState& g);

// While it may be used: the current level's placement pick
// (opponent/levels.h) chooses cells of the human's board, each released as
// a click there (PlayerCellReleased), until the fleet stands; so the
// prompts, the pictures and the hand-over to the computer's placement are
// those of clicks. An anchor already set is kept: the pick goes on from
// it, as the computer's does between two ticks. Returns the cells it
// clicked, in order; none when it may not be used.
std::vector<int> PlaceMyFleet(GameState& g);

}  // namespace vorlane
