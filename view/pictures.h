// The picture files the window shows, read from the Images folder beside
// the program.
#pragma once

#include <array>

namespace vorlane {

enum class Picture : unsigned char {
    None = 0,
    Grid,
    Grid2,
    Smoke,
    FGHit,
    FGMiss,
    BGWater,
    BGWater2,
    HCarrier,
    HVorlane,
    HSubmarine,
    HDestroyer,
    HPatrolBoat,
    VCarrier,
    VVorlane,
    VSubmarine,
    VDestroyer,
    VPatrolBoat,
};

inline constexpr int kPictureFileCount = 17;

// File name inside the Images folder; nullptr for Picture::None.
const char* PictureFile(Picture p);

// Every picture the game can show, in enum order.
const std::array<Picture, kPictureFileCount>& AllPictures();

}  // namespace vorlane
