// "Print Grid" and "Clean Print".
#include "support/game_fixture.h"

namespace vorlane::testing {
namespace {

using GridPrint = GameFixture;

// Concatenates s n times; an n of zero or less gives an empty string.
std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// A print gives 31 lines: the hunt parity, then 10 code lines for each board, then 10 tag lines.
TEST_F(GridPrint, RightAfterStartUpShowsParityEmptyBoardsAndVoidTags) {
    PrintGrid(g);
    const auto& lines = g.printedLines;
    ASSERT_EQ(lines.size(), 31u);
    EXPECT_EQ(lines[0], " " + std::to_string(g.huntParity) + " ");
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(lines[i], Repeat(" 0 ", 10)) << i;
    for (int i = 21; i <= 30; ++i) EXPECT_EQ(lines[i], Repeat("Void ", 10)) << i;
}

TEST_F(GridPrint, PrintsBoardsTopLineFirstWithSignedCodesAndTheTags) {
    FleetPlan plan = LeftAlignedFleet();
    plan[4] = {At(1, 3), Heading::Right};  // Patrol Boat in columns 3 and 4 of row 1
    PlaceHumanFleet(plan);
    PlaceComputerFleet();
    Click2(99);
    ComputerFiresAt(At(1, 3));
    Click2(98);
    ComputerFiresAt(At(1, 4));
    Click2(97);
    ComputerFiresAt(At(1, 9));
    PrintGrid(g);
    const auto& lines = g.printedLines;
    ASSERT_EQ(lines.size(), 31u);
    // Board 1, rows 9 down to 0: row 1 is the ninth of its lines.
    EXPECT_EQ(lines[1], Repeat(" 1 ", 5) + Repeat(" 0 ", 5));
    EXPECT_EQ(lines[9], " 0  0  0 -1 -1  0  0  0  0  7 ");
    EXPECT_EQ(lines[9].size(), 30u);
    // Board 2: three misses on its bottom line.
    EXPECT_EQ(lines[20], Repeat(" 0 ", 7) + Repeat(" 7 ", 3));
    EXPECT_EQ(lines[11], Repeat(" 1 ", 5) + Repeat(" 0 ", 5));
    // Board-1 tags.
    EXPECT_EQ(lines[21], Repeat("Carrier ", 5) + Repeat("Void ", 5));
    EXPECT_EQ(lines[29], Repeat("Void ", 3) + Repeat("PatrolBoat ", 2) + Repeat("Void ", 4) + "Miss ");
}

// A second PrintGrid replaces the lines rather than adding to them, so the count stays at 31.
TEST_F(GridPrint, EachPrintWipesTheLastAndCleanPrintWipesAll) {
    CleanPrint(g);
    EXPECT_TRUE(g.printedLines.empty());
    PrintGrid(g);
    PrintGrid(g);
    EXPECT_EQ(g.printedLines.size(), 31u);
    CleanPrint(g);
    EXPECT_TRUE(g.printedLines.empty());
}

}  // namespace
}  // namespace vorlane::testing
