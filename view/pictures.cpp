/*
 * Maps each Picture to its file name and lists every picture except None; kFiles has no row for
 * None, so it is indexed by the enum value minus one.
 */
#include "view/pictures.h"

namespace vorlane {
namespace {

constexpr std::array<const char*, kPictureFileCount> kFiles = {
    "Grid.gif",         "Grid2.gif",       "Smoke.gif",     "FGHit.gif",
    "FGMiss.gif",       "BGWater.gif",     "BGWater2.gif",  "HCarrier.gif",
    "HVorlane.gif",     "HSubmarine.gif",  "HDestroyer.gif", "HPatrol Boat.gif",
    "VCarrier.gif",     "VVorlane.gif",    "VSubmarine.gif", "VDestroyer.gif",
    "VPatrol Boat.gif"};

}  // namespace

const char* PictureFile(Picture p) {
    return p == Picture::None ? nullptr : kFiles[static_cast<int>(p) - 1];
}

const std::array<Picture, kPictureFileCount>& AllPictures() {
    static const std::array<Picture, kPictureFileCount> all = [] {
        std::array<Picture, kPictureFileCount> a{};
        // Values run from 1 to kPictureFileCount and skip None at 0, so a[0] is Grid.
        for (int i = 0; i < kPictureFileCount; ++i) a[i] = static_cast<Picture>(i + 1);
        return a;
    }();
    return all;
}

}  // namespace vorlane
