// The layout table of the window's labels and the view's labels it places.
#include <set>

#include <gtest/gtest.h>

#include "game/board.h"
#include "view/layout.h"
#include "view/window_view.h"

namespace vorlane {
namespace {

using layout::LabelId;

TEST(LabelLayout, EveryLabelHasItsOwnViewLabelAndItsOwnPlaceInTheClientArea) {
    const WindowView w;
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
    const WindowView w;
    const LabelId first[] = {LabelId::PlayerCarrier, LabelId::PlayerVorlane, LabelId::PlayerSubmarine,
                             LabelId::PlayerDestroyer, LabelId::PlayerPatrolBoat};
    for (int side = 0; side < 2; ++side) {
        for (const ShipClass& info : kFleet) {
            const auto id = static_cast<LabelId>(static_cast<int>(first[static_cast<int>(info.ship)]) + side);
            EXPECT_EQ(id, layout::FleetStatusLabel(side, info.ship)) << info.gridTag;
            EXPECT_EQ(&LabelOf(w, id), &w.fleetStatus[side][info.ship]) << info.gridTag;
            EXPECT_EQ(layout::LabelLayoutOf(id).Box.Left, layout::kStatusColumn[side]) << info.gridTag;
        }
        const auto moves = static_cast<LabelId>(static_cast<int>(LabelId::PlayerMoves) + side);
        EXPECT_EQ(&LabelOf(w, moves), &w.moveCounter[side]);
        EXPECT_EQ(layout::LabelLayoutOf(moves).Box.Left, layout::kStatusColumn[side]);
    }
}


// The content drawn smaller to fit a small screen: full size whenever it
// fits, the largest scale that fits otherwise, never below half size; at
// full size every box is the window's own pixel for pixel, and at any scale
// the cells of a board are alike and leave no gap.
TEST(ContentScale, TheLargestScaleThatFitsAndFullSizeWhenItFits) {
    const struct {
        int width, height, extraWidth, extraHeight, scale;
    } cases[] = {
        {665, 673, 0, 0, 24},      // exactly the client area
        {1280, 1024, 10, 40, 24},  // a large screen
        {665, 672, 0, 0, 23},      // one pixel short
        {1024, 600, 2, 39, 20},    // a netbook under a window manager
        {1280, 720, 2, 39, 24},    // fits with a thin frame
        {1280, 720, 2, 50, 23},    // not with a thicker one
        {640, 480, 2, 39, 15},
        {100, 100, 0, 0, 12},  // never below half size
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const int scale = layout::FitScale(c.width, c.height, c.extraWidth, c.extraHeight);
        EXPECT_EQ(scale, c.scale);
        if (scale > layout::kSmallestScale) {
            EXPECT_LE(layout::ScaledPixels(layout::kClientWidth, scale) + c.extraWidth, c.width);
            EXPECT_LE(layout::ScaledPixels(layout::kClientHeight, scale) + c.extraHeight, c.height);
        }
    }
}

TEST(ContentScale, FullSizeIsTheWindowsOwnPixelsAndCellsStayAlikeAtEveryScale) {
    for (int i = 0; i < kCells; ++i) {
        const layout::Rect r = layout::CellRect(1, i);
        EXPECT_EQ(layout::ScaledRect(r, layout::kFullScale),
                  (layout::Rect{layout::ToPixels(r.Left), layout::ToPixels(r.Top), layout::ToPixels(r.Width),
                                layout::ToPixels(r.Height)}));
    }
    for (int scale = layout::kSmallestScale; scale <= layout::kFullScale; ++scale) {
        SCOPED_TRACE(scale);
        for (int board = 0; board < 2; ++board) {
            const layout::Rect first = layout::ScaledRect(layout::CellRect(board, 0), scale);
            for (int i = 0; i < kCells; ++i) {
                const layout::Rect cell = layout::ScaledRect(layout::CellRect(board, i), scale);
                // The pitch is `scale` pixels; a cell reaches its neighbour.
                EXPECT_EQ(cell, (layout::Rect{first.Left + scale * (i % 10), first.Top + scale * (i / 10),
                                              first.Width, first.Height}));
                EXPECT_GE(cell.Width, scale);
            }
        }
    }
}

}  // namespace
}  // namespace vorlane
