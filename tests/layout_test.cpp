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
// fits, the largest scale that fits otherwise, never below the smallest at
// which text stays readable; at a fractional scale factor only scales whose
// cell pitch is a whole number of device pixels.
TEST(ContentScale, TheLargestScaleThatFitsAndFullSizeWhenItFits) {
    const struct {
        int width, height, extraWidth, extraHeight;
        double ratio;
        int scale;
    } cases[] = {
        {665, 673, 0, 0, 1, 24},      // exactly the client area
        {1280, 1024, 10, 40, 1, 24},  // a large screen
        {665, 672, 0, 0, 1, 23},      // one pixel short
        {1024, 600, 2, 39, 1, 20},    // a netbook under a window manager
        {1280, 720, 2, 39, 1, 24},    // fits with a thin frame
        {1280, 720, 2, 50, 1, 23},    // not with a thicker one
        {800, 570, 2, 39, 1, 18},     // 800 x 600 with a panel
        {640, 480, 2, 39, 1, 18},     // too small: the smallest readable scale
        {100, 100, 0, 0, 1, 18},
        // 1920 x 1080 at 1.5 with a panel: 23 would fit, its pitch is 34.5
        // device pixels.
        {1280, 700, 2, 39, 1.5, 22},
        {1280, 720, 2, 39, 1.5, 24},
        {400, 300, 0, 0, 1.5, 18},
        {1280, 680, 2, 39, 1, 22},
        {1280, 680, 2, 39, 1.25, 20},
        {1280, 680, 2, 39, 1.75, 20},
        {1280, 680, 2, 39, 2, 22},
        {640, 480, 2, 39, 1.25, 20},  // the smallest scale with a whole pitch
        {1280, 680, 2, 39, 17.0 / 16, 22},  // no scale has a whole pitch: any
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " at " << c.ratio);
        const int scale = layout::FitScale(c.width, c.height, c.extraWidth, c.extraHeight, c.ratio);
        EXPECT_EQ(scale, c.scale);
    }
}

// At 1.25, 1.5 and 1.75, for every area from too small to large enough:
// the pitch is whole in device pixels, and no larger scale with a whole
// pitch fits.
TEST(ContentScale, ThePitchIsWholeInDevicePixelsAtFractionalScaleFactors) {
    for (const double ratio : {1.25, 1.5, 1.75}) {
        for (int height = 400; height <= 760; ++height) {
            SCOPED_TRACE(testing::Message() << "height " << height << " at " << ratio);
            const int scale = layout::FitScale(1280, height, 2, 39, ratio);
            const double device = scale * ratio;
            EXPECT_EQ(device, static_cast<int>(device));
            EXPECT_GE(scale, layout::kSmallestScale);
            for (int larger = scale + 1; larger <= layout::kFullScale; ++larger) {
                if (larger * ratio == static_cast<int>(larger * ratio)) {
                    EXPECT_GT(layout::ScaledPixels(layout::kClientHeight, larger) + 39, height) << larger;
                }
            }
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
