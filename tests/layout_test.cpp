// The layout table of the window's labels and the model labels it places.
#include <set>

#include <gtest/gtest.h>

#include "ui/window_model.h"

namespace vorlane {
namespace {

using layout::LabelId;

TEST(LabelLayout, EveryLabelHasItsOwnModelLabelAndItsOwnPlaceInTheClientArea) {
    WindowModel w;
    std::set<const Label*> labels;
    std::set<std::pair<int, int>> corners;
    for (int i = 0; i < layout::kLabelCount; ++i) {
        const auto id = static_cast<LabelId>(i);
        const layout::Rect box = layout::LabelLayoutOf(id).Box;
        const char* name = layout::LabelLayoutOf(id).Name;
        EXPECT_TRUE(labels.insert(&LabelOf(w, id)).second) << name;
        EXPECT_TRUE(corners.insert({box.Left, box.Top}).second) << name;
        EXPECT_GE(box.Left, 0) << name;
        EXPECT_GE(box.Top, 0) << name;
        EXPECT_LE(box.Right(), layout::kClientWidth) << name;
        EXPECT_LE(box.Bottom(), layout::kClientHeight) << name;
    }
}

TEST(LabelLayout, EachSideOfThePanelHasItsElementInItsOwnColumn) {
    WindowModel w;
    const LabelId first[] = {LabelId::lblStat1_0, LabelId::lblStat2_0, LabelId::lblStat3_0,
                             LabelId::lblStat4_0, LabelId::lblStat5_0};
    for (int side = 0; side < 2; ++side) {
        for (const ShipInfo& info : Fleet) {
            const auto id = static_cast<LabelId>(static_cast<int>(first[static_cast<int>(info.ship)]) + side);
            EXPECT_EQ(&LabelOf(w, id), &StatusLabel(w, info.ship)[side]) << info.Caption;
            EXPECT_EQ(layout::LabelLayoutOf(id).Box.Left, layout::kStatusColumn[side]) << info.Caption;
        }
        const auto moves = static_cast<LabelId>(static_cast<int>(LabelId::lblMoves_0) + side);
        EXPECT_EQ(&LabelOf(w, moves), &w.lblMoves[side]);
        EXPECT_EQ(layout::LabelLayoutOf(moves).Box.Left, layout::kStatusColumn[side]);
    }
}

}  // namespace
}  // namespace vorlane
