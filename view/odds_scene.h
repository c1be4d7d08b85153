// What a side has seen of a board, for the odds (view/odds.h): its shots,
// which of them hit, and which ships are sunk (the window reveals their
// cells). Never where the ships lie.
#pragma once

#include "game/game_state.h"
#include "view/odds.h"

namespace vorlane {

// The scene of `side`'s board as the side firing at it has seen it.
OddsScene SceneOf(const GameState& g, int side);

}  // namespace vorlane
