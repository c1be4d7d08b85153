/*
 * Holds one table row per difficulty level: its name, its firing pick, whether it builds the
 * weight grid, its target-mode rule and its placement pick. Every per-level rule is read from this
 * table.
 */
#include "opponent/levels.h"

#include <array>

#include "opponent/computer_placement.h"
#include "opponent/easy.h"
#include "opponent/experimental.h"
#include "opponent/normal_and_hard.h"
#include "opponent/very_easy.h"
#include "opponent/very_hard.h"

namespace vorlane {
namespace {

// Fields are hitSets, missClears and hitCellSets in that order, so this rule never sets or clears
// targetMode after a shot.
constexpr TargetModeRule kLeavesTargetMode{false, false, false};
constexpr TargetModeRule kSetOnlyByHits{true, false, false};
constexpr TargetModeRule kFollowsEveryShot{true, true, true};

constexpr std::array<Level, kLevelCount> kLevels = {{
    {TextId::VeryEasy, PickVeryEasy, false, kLeavesTargetMode, PickRandomPlacementCell},
    {TextId::Easy, PickEasy, true, kFollowsEveryShot, PickRandomPlacementCell},
    {TextId::Normal, PickNormal, true, kSetOnlyByHits, PickRandomPlacementCell},
    {TextId::Hard, PickHard, true, kSetOnlyByHits, PickRandomPlacementCell},
    {TextId::VeryHard, PickVeryHard, true, kFollowsEveryShot, PickRandomPlacementCell},
    {TextId::Experimental, PickExperimental, true, kFollowsEveryShot, PickSpacedPlacementCell},
}};

}  // namespace

// Levels count from 1, so level n is entry n - 1; 0 or 7 gives nullptr, which callers test before
// use.
const Level* LevelOf(int n) { return n >= 1 && n <= kLevelCount ? &kLevels[n - 1] : nullptr; }

}  // namespace vorlane
