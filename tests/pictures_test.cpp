// The picture files the window reads from its Images folder.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "view/pictures.h"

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

}  // namespace
}  // namespace vorlane
