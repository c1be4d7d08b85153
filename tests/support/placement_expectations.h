// What placement shows, written out independently of the game's own
// tables: the texts of the prompt line and the geometry in twips (cells
// 375 wide and 360 apart; cell 0 at (960, 1200) on board 1 and at
// (5400, 6120) on board 2).
#pragma once

namespace vorlane::testing {

constexpr const char* kPickDirection = "Pick The 'Direction'.";
// The turn markers: the side to move, the side that waits.
constexpr const char* kHyphens = "----------------------------";  // 28
constexpr const char* kUnderscores = "________________";              // 16
constexpr const char* kVorlaneCollided =
    "You can't place your Vorlane because it is collided with another ship.";

constexpr int CellLeft(int index) { return 960 + 360 * (index % 10); }
constexpr int CellTop(int index) { return 1200 + 360 * (index / 10); }
constexpr int CellLeft2(int index) { return 5400 + 360 * (index % 10); }
constexpr int CellTop2(int index) { return 6120 + 360 * (index / 10); }
constexpr int PictureLength(int cells) { return (cells - 1) * 360 + 375; }

}  // namespace vorlane::testing
