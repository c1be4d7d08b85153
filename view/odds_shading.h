// The odds as the computer's board shows them with Show Odds on: each cell
// not fired at shaded by its chance (view/odds_scale.h), the most likely
// cells marked, and the chance in words. OddsCache keeps them for the last
// scene, so that a view derived again for a scene that has not changed (a
// timer tick, a click elsewhere, the computer's shot) counts nothing.
#pragma once

#include <array>
#include <optional>

#include "game/board.h"
#include "game/texts.h"
#include "view/colour.h"
#include "view/odds.h"

namespace vorlane {

struct CellOdds {
    double chance = 0;  // 0..1
    int percent = 0;    // the chance in whole percent, as the words say it
    Colour shade;       // OddsColour(chance)
    bool mostLikely = false;

    bool operator==(const CellOdds&) const = default;
};

struct OddsShading {
    std::array<std::optional<CellOdds>, kCells> cells;  // nothing for a cell fired at

    bool operator==(const OddsShading&) const = default;
};

// `odds` computed for `scene`: only its cells not fired at are shaded.
OddsShading ShadingOf(const OddsScene& scene, const Odds& odds);

// "odds 23 %" for a shaded cell; nothing for one fired at.
std::optional<Text> OddsWords(const OddsShading& shading, int index);

// The shaded odds of the scene asked for last. Whoever derives the views
// owns one (the window, for the computer's board) and hands it to ViewOf.
class OddsCache {
public:
    // The shaded odds of `scene`, counted only when it differs from the
    // last one.
    const OddsShading& For(const OddsScene& scene);
    // How many times it has counted, for tests and benchmarks.
    long long Counted() const { return counted_; }

private:
    std::optional<OddsScene> scene_;
    OddsShading shading_;
    long long counted_ = 0;
};

}  // namespace vorlane
