// The picture files the window reads from its Images folder.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "view/pictures.h"
#include "view/pictures_shown.h"

namespace vorlane {
namespace {

TEST(Pictures, EveryPictureHasItsOwnFileWithTheExactName) {
    const std::set<std::string> expected = {
        "Grid.gif",       "Grid2.gif",       "Smoke.gif",        "FGHit.gif",
        "FGMiss.gif",     "BGWater.gif",     "BGWater2.gif",     "HCarrier.gif",
        "HVorlane.gif",   "HSubmarine.gif",  "HDestroyer.gif",   "HPatrol Boat.gif",
        "VCarrier.gif",   "VVorlane.gif",    "VSubmarine.gif",   "VDestroyer.gif",
        "VPatrol Boat.gif"};
    std::set<std::string> named;
    for (Picture p : AllPictures()) {
        ASSERT_NE(PictureFile(p), nullptr);
        named.insert(PictureFile(p));
    }
    EXPECT_EQ(named, expected);
    EXPECT_EQ(PictureFile(Picture::None), nullptr);
    EXPECT_STREQ(PictureFile(Picture::HPatrolBoat), "HPatrol Boat.gif");
    EXPECT_STREQ(PictureFile(Picture::VCarrier), "VCarrier.gif");
}

// What a window needs before it can draw: a new window's boards, then
// whatever a game has put on them; the hidden ship pictures (VCarrier
// among them) are not shown.
TEST(Pictures, ThoseShownAreTheBoardsTheirCellsAndTheVisibleShips) {
    WindowModel w;
    EXPECT_EQ(PicturesShown(w), (std::vector{Picture::Grid, Picture::Grid2, Picture::BGWater}));
    w.imgWater[5].Picture = Picture::Smoke;
    w.imgBG2.Picture = Picture::BGWater2;
    HorizontalPicture(w, Ship::Carrier)[0].Visible = true;
    EXPECT_EQ(PicturesShown(w), (std::vector{Picture::Grid, Picture::Grid2, Picture::Smoke, Picture::BGWater,
                                             Picture::BGWater2, Picture::HCarrier}));
}

}  // namespace
}  // namespace vorlane
