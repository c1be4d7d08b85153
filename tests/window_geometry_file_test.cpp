// The scripts that play the game with real clicks read the window's
// geometry from scripts/window_geometry.sh: it says what view/layout.h says,
// in pixels.
#include <fstream>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "game/board.h"
#include "view/layout.h"

namespace vorlane {
namespace {

using layout::ToPixels;

// The NAME=VALUE lines of the file, by name.
std::map<std::string, int> ReadGeometryFile(const char* path) {
    std::map<std::string, int> values;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos) {
            ADD_FAILURE() << "not a NAME=VALUE line: " << line;
            continue;
        }
        values[line.substr(0, eq)] = std::stoi(line.substr(eq + 1));
    }
    return values;
}

TEST(WindowGeometryFile, SaysWhatTheLayoutSays) {
    const std::map<std::string, int> file = ReadGeometryFile(VORLANE_WINDOW_GEOMETRY_FILE);
    // The level buttons lie in the levels frame, which lies in the options frame.
    const layout::Rect level1 = layout::LevelButtonRect(1);
    const int level1Left = ToPixels(layout::kOptionsFrame.Left) + ToPixels(layout::kLevelsFrame.Left) +
                           ToPixels(level1.Left);
    const int level1Top = ToPixels(layout::kOptionsFrame.Top) + ToPixels(layout::kLevelsFrame.Top) +
                          ToPixels(level1.Top);
    const std::map<std::string, int> layout = {
        {"CLIENT_WIDTH", ToPixels(layout::kClientWidth)},
        {"CLIENT_HEIGHT", ToPixels(layout::kClientHeight)},
        {"CELL_SIZE", ToPixels(layout::kCellSize)},
        {"CELL_PITCH", ToPixels(layout::kCellPitch)},
        {"BOARD1_LEFT", ToPixels(layout::CellRect(0, 0).Left)},
        {"BOARD1_TOP", ToPixels(layout::CellRect(0, 0).Top)},
        {"BOARD2_LEFT", ToPixels(layout::CellRect(1, 0).Left)},
        {"BOARD2_TOP", ToPixels(layout::CellRect(1, 0).Top)},
        {"BOARD_BACKGROUND_SIZE", ToPixels(layout::kBoardBackground[0].Width)},
        {"BOARD1_BACKGROUND_LEFT", ToPixels(layout::kBoardBackground[0].Left)},
        {"BOARD1_BACKGROUND_TOP", ToPixels(layout::kBoardBackground[0].Top)},
        {"BOARD2_BACKGROUND_LEFT", ToPixels(layout::kBoardBackground[1].Left)},
        {"BOARD2_BACKGROUND_TOP", ToPixels(layout::kBoardBackground[1].Top)},
        {"LEVEL1_BUTTON_LEFT", level1Left},
        {"LEVEL1_BUTTON_TOP", level1Top},
        {"LEVEL1_BUTTON_WIDTH", ToPixels(level1.Width)},
        {"LEVEL1_BUTTON_HEIGHT", ToPixels(level1.Height)},
    };
    EXPECT_EQ(file, layout) << "scripts/window_geometry.sh no longer says what view/layout.h says: "
                               "write the layout's values (above, second) into it";

    // The backgrounds are squares, and the scripts find every cell of a
    // board from its cell 0 and the pitch.
    EXPECT_EQ(layout::kBoardBackground[0].Height, layout::kBoardBackground[0].Width);
    EXPECT_EQ(layout::kBoardBackground[1].Width, layout::kBoardBackground[0].Width);
    EXPECT_EQ(layout::kBoardBackground[1].Height, layout::kBoardBackground[0].Width);
    for (int board = 0; board < 2; ++board) {
        for (int i = 0; i < kCells; ++i) {
            const layout::Rect cell = layout::CellRect(board, i);
            const layout::Rect first = layout::CellRect(board, 0);
            EXPECT_EQ(ToPixels(cell.Left), ToPixels(first.Left) + ToPixels(layout::kCellPitch) * (i % 10));
            EXPECT_EQ(ToPixels(cell.Top), ToPixels(first.Top) + ToPixels(layout::kCellPitch) * (i / 10));
        }
    }
}

}  // namespace
}  // namespace vorlane
