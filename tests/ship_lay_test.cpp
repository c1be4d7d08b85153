// Where a ship would lie: the heading from the anchor, and the ship laid
// along it on a board with ships, fitting, leaving the board or crossing.
#include <optional>
#include <vector>

#include "support/game_fixture.h"
#include "game/ship_lay.h"

namespace vorlane::testing {
namespace {

// Rows are compared first. A target in any other row gives Up when its row is greater and Down
// when it is smaller, whatever its column, so (9, 0) from (5, 4) is Up. Only in the anchor's own
// row does the column choose Right or Left, and the anchor itself gives no heading.
TEST(ShipLay, HeadingTowardACellComparesRowsFirst) {
    const int anchorRow = 5, anchorColumn = 4;
    const struct {
        int row, column;
        std::optional<Heading> heading;
    } cases[] = {
        {6, 4, Heading::Up},   {9, 0, Heading::Up},     {4, 4, Heading::Down}, {0, 9, Heading::Down},
        {5, 5, Heading::Right}, {5, 9, Heading::Right}, {5, 3, Heading::Left}, {5, 4, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HeadingToward(anchorRow, anchorColumn, c.row, c.column), c.heading) << c.row << "," << c.column;
    }
}

// Each case lays a ship from the anchor along the heading on the same two-ship board, and checks
// the fit, the first ship crossed and the cells that stay on the board.
TEST(ShipLay, AShipFitsLeavesTheBoardOrCrossesTheFirstShipOnItsWay) {
    // A Submarine upright in column 6 over rows 3 .. 5, a Destroyer across
    // row 5 over columns 7 .. 9.
    Board board;
    for (int row : {3, 4, 5}) board.Set(row, 6, Cell{Ship::Submarine, Mark::Unfired});
    for (int column : {7, 8, 9}) board.Set(5, column, Cell{Ship::Destroyer, Mark::Unfired});
    const struct {
        const char* what;
        Ship ship;
        int anchor;
        Heading heading;
        ShipFit fit;
        std::optional<Ship> crossed;
        std::vector<int> cells;
    } cases[] = {
        {"fits up", Ship::Carrier, At(5, 0), Heading::Up, ShipFit::Fits, {},
         {At(5, 0), At(6, 0), At(7, 0), At(8, 0), At(9, 0)}},
        {"fits down to the bottom edge", Ship::Vorlane, At(3, 2), Heading::Down, ShipFit::Fits, {},
         {At(3, 2), At(2, 2), At(1, 2), At(0, 2)}},
        {"leaves the top", Ship::Carrier, At(6, 0), Heading::Up, ShipFit::LeavesBoard, {},
         {At(6, 0), At(7, 0), At(8, 0), At(9, 0)}},
        {"leaves the left", Ship::PatrolBoat, At(0, 0), Heading::Left, ShipFit::LeavesBoard, {}, {At(0, 0)}},
        {"crosses the Submarine", Ship::Carrier, At(4, 3), Heading::Right, ShipFit::Crosses, Ship::Submarine,
         {At(4, 3), At(4, 4), At(4, 5), At(4, 6), At(4, 7)}},
        {"crosses the Submarine before the Destroyer", Ship::Vorlane, At(5, 5), Heading::Right, ShipFit::Crosses,
         Ship::Submarine, {At(5, 5), At(5, 6), At(5, 7), At(5, 8)}},
        {"anchored on a ship", Ship::PatrolBoat, At(5, 8), Heading::Down, ShipFit::Crosses, Ship::Destroyer,
         {At(5, 8), At(4, 8)}},
        {"crosses and leaves: leaving counts", Ship::Carrier, At(5, 7), Heading::Right, ShipFit::LeavesBoard, {},
         {At(5, 7), At(5, 8), At(5, 9)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // OnBoard lists the laid cells from the anchor outward and drops those past the edge. The
        // carrier from (6, 0) heading Up keeps four of its five cells, ending at row 9.
        const ShipLay lay = LayShip(board, c.ship, c.anchor, c.heading);
        EXPECT_EQ(lay.ship, c.ship);
        EXPECT_EQ(lay.placement, (ShipPlacement{c.anchor, c.heading}));
        EXPECT_EQ(lay.fit, c.fit);
        // crossed names the first ship met along the way: from (5, 5) heading Right, the Submarine
        // at (5, 6) comes before the Destroyer at (5, 7). When the ship also leaves the board,
        // LeavesBoard wins and no ship is named.
        EXPECT_EQ(lay.crossed, c.crossed);
        EXPECT_EQ(std::vector<int>(lay.OnBoard().begin(), lay.OnBoard().end()), c.cells);
    }
}

// The side's own anchor and ship: nothing before the anchor is set or on
// the anchor itself.
TEST(ShipLay, TowardACellUsesTheSidesAnchorAndShip) {
    GameDriver d;
    // A fresh game has no anchor yet, so no ship can be laid toward any cell.
    EXPECT_FALSE(ShipToward(d.g, kHuman, 5, 5));
    d.Click1(At(2, 2));
    EXPECT_FALSE(ShipToward(d.g, kHuman, 2, 2));
    // (2, 9) shares the anchor's row, so the heading is Right, and the ship is the side's current
    // one, here the Carrier.
    const std::optional<ShipLay> lay = ShipToward(d.g, kHuman, 2, 9);
    ASSERT_TRUE(lay);
    EXPECT_EQ(lay->ship, Ship::Carrier);
    EXPECT_EQ(lay->placement, (ShipPlacement{At(2, 2), Heading::Right}));
    EXPECT_FALSE(ShipToward(d.g, kComputer, 2, 9)) << "the computer has no anchor";
}

}  // namespace
}  // namespace vorlane::testing
