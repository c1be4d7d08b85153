/*
 * Turns a scene's computed odds into per-cell shading and screen-reader words, and caches that
 * shading so the odds are counted again only when the scene changes.
 */
#include "view/odds_shading.h"

#include <cmath>

#include "view/odds_scale.h"

namespace vorlane {

OddsShading ShadingOf(const OddsScene& scene, const Odds& odds) {
    OddsShading shading;
    for (int i = 0; i < kCells; ++i) {
        // Cells fired at keep an empty optional, so OddsWords says nothing for them.
        if (scene.Cells[i] != SeenCell::NotFiredAt) continue;
        const double chance = odds.Chance[i];
        // The percent rounds to the nearest whole number, so a chance of 0.226 gives 23.
        shading.cells[i] = CellOdds{chance, static_cast<int>(std::lround(chance * 100)), OddsColour(chance),
                                    odds.MostLikely[i]};
    }
    return shading;
}

std::optional<Text> OddsWords(const OddsShading& shading, int index) {
    if (index < 0 || index >= kCells || !shading.cells[index]) return std::nullopt;
    return Text{TextId::CellOdds, {shading.cells[index]->percent}};
}

const OddsShading& OddsCache::For(const OddsScene& scene) {
    // An empty scene_ never equals a scene, so the first call always counts.
    if (scene_ != scene) {
        shading_ = ShadingOf(scene, ComputeOdds(scene));
        scene_ = scene;
        ++counted_;
    }
    return shading_;
}

}  // namespace vorlane
