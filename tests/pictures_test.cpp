// The picture files the window reads from its Images folder.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/random.h"
#include "view/pictures.h"
#include "view/pictures_shown.h"
#include "view/window_view.h"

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
    SeededRandom random(1);
    WindowView view = ViewOf(GameState(random));
    EXPECT_EQ(PicturesShown(view), (std::vector{Picture::Grid, Picture::Grid2, Picture::BGWater}));
    view.cells[kHuman][5] = Picture::Smoke;
    view.boardBackground[kComputer] = Picture::BGWater2;
    view.shipPictures[kHuman][Ship::Carrier][kAcross].shown = true;
    EXPECT_EQ(PicturesShown(view), (std::vector{Picture::Grid, Picture::Grid2, Picture::Smoke, Picture::BGWater,
                                                Picture::BGWater2, Picture::HCarrier}));
}

}  // namespace
}  // namespace vorlane
