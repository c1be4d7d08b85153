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

constexpr TargetModeRule kLeavesTargetMode{false, false, false};
constexpr TargetModeRule kSetOnlyByHits{true, false, false};
constexpr TargetModeRule kFollowsEveryShot{true, true, true};

constexpr std::array<Level, kLevelCount> kLevels = {{
    {"Very Easy", Colour::Rgb(0, 255, 255), PickVeryEasy, false, kLeavesTargetMode,
     PickRandomPlacementCell},
    {"Easy", Colour::Rgb(0, 255, 0), PickEasy, true, kFollowsEveryShot, PickRandomPlacementCell},
    {"Normal", Colour::Rgb(255, 255, 0), PickNormal, true, kSetOnlyByHits,
     PickRandomPlacementCell},
    {"Hard", Colour::Rgb(255, 0, 0), PickHard, true, kSetOnlyByHits, PickRandomPlacementCell},
    {"Very Hard", Colour::Rgb(192, 0, 0), PickVeryHard, true, kFollowsEveryShot,
     PickRandomPlacementCell},
    {"Experimental", Colour::Rgb(255, 255, 255), PickExperimental, true, kFollowsEveryShot,
     PickSpacedPlacementCell},
}};

}  // namespace

const Level* LevelOf(int n) { return n >= 1 && n <= kLevelCount ? &kLevels[n - 1] : nullptr; }

}  // namespace vorlane
