/*
 * Places the human's remaining ships by feeding the level's placement picks in as clicks.
 */
#include "human/place_my_fleet.h"

#include "human/human_placement.h"
#include "opponent/levels.h"

namespace vorlane {

bool MayPlaceMyFleet(const GameState& g) { return HumanPlacing(g) && LevelOf(g.level) != nullptr; }

std::vector<int> PlaceMyFleet(GameState& g) {
    std::vector<int> clicked;
    // The check repeats each round because the last click hands the turn over and ends
    // HumanPlacing.
    while (MayPlaceMyFleet(g) && static_cast<int>(clicked.size()) < kPlaceMyFleetClicks) {
        const Level* level = LevelOf(g.level);
        clicked.push_back(level->placementPick(g, kHuman));
        PlayerCellReleased(g, clicked.back());
    }
    return clicked;
}

}  // namespace vorlane
