// The aids the view derives on request: the placement preview of the
// pointed cell, the odds of the computer's board, their words for the
// screen reader, and the odds kept while the board does not change. Without
// them the view is the one every other test knows.
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/game_fixture.h"
#include "view/odds_scale.h"
#include "view/odds_scene.h"
#include "view/texts.h"

namespace vorlane::testing {
namespace {

constexpr ViewAids kNoAids{};

// Points at `cell` without asking for the odds, so the preview is the only aid that can appear;
// the second field asks for the odds, as `kOddsShown` and the lambda further down show.
ViewAids Pointing(int cell) { return {cell, false}; }
constexpr ViewAids kOddsShown{std::nullopt, true};

// Each call gets a fresh cache, so no counted odds carry from one call to the next; only the
// preview part of the view is returned.
std::optional<PlacementPreview> Preview(const GameState& g, int cell) {
    OddsCache odds;
    return ViewOf(g, Pointing(cell), odds).preview;
}

// Turns a missing text into "(none)" so that cases can compare absent words as plain strings.
std::string Words(const std::optional<Text>& text) { return text ? English(*text) : "(none)"; }

// A game at every phase, with what a view of it must not lose.
std::vector<GameDriver*> GamesInEveryPhase(std::vector<std::unique_ptr<GameDriver>>& keep) {
    // Each game lives in its own heap driver owned by `keep`; the raw pointers returned below stay
    // valid only while the caller holds `keep`.
    const auto add = [&](auto reach) {
        keep.push_back(std::make_unique<GameDriver>());
        reach(*keep.back());
    };
    // The phases in turn: a fresh game, a first anchor set, one ship placed and the next anchored,
    // the human fleet placed, a battle after two exchanges, and a battle played to its end.
    add([](GameDriver&) {});
    add([](GameDriver& d) { d.Click1(At(4, 4)); });
    add([](GameDriver& d) {
        d.Click1(0);
        d.Click1(1);
        d.Click1(At(4, 4));
    });
    add([](GameDriver& d) { d.PlaceHumanFleet(); });
    add([](GameDriver& d) {
        d.StartBattle();
        d.ExchangeShots(At(9, 0), At(9, 9));
        d.ExchangeShots(At(5, 5), At(5, 5));
    });
    add([](GameDriver& d) {
        d.StartBattle();
        d.PlayBattleToTheEnd(false);
    });
    std::vector<GameDriver*> games;
    for (auto& d : keep) games.push_back(d.get());
    return games;
}

// Checks that aids only add: the aided view equals the plain one once its two aid fields are
// reset.
TEST(ViewAids, WithoutAidsTheViewIsTodaysAndWithThemOnlyTheAidsAreAdded) {
    std::vector<std::unique_ptr<GameDriver>> keep;
    for (GameDriver* d : GamesInEveryPhase(keep)) {
        const WindowView plain = ViewOf(d->g);
        OddsCache odds;
        EXPECT_TRUE(ViewOf(d->g, kNoAids, odds) == plain);
        // With no aids asked for, the odds are never counted.
        EXPECT_EQ(odds.Counted(), 0);
        // Every cell is pointed at with the odds on, so no pointed cell or odds request may change
        // any other part of the view.
        for (int cell = 0; cell < kCells; ++cell) {
            WindowView aided = ViewOf(d->g, {cell, true}, odds);
            aided.preview.reset();
            aided.odds.reset();
            EXPECT_TRUE(aided == plain) << cell;
        }
    }
}

TEST(ViewAids, ThePreviewShowsTheAnchorOrTheWholeShipWithItsVerdictAndWords) {
    // Carrier along A1..E1, Vorlane along A3..D3, Submarine across D8..F8.
    const auto threeShips = [](GameDriver& d) {
        for (int cell : {At(0, 0), At(0, 1), At(2, 0), At(2, 1), At(7, 3), At(7, 4)}) d.Click1(cell);
    };
    const struct {
        const char* what;
        void (*before)(GameDriver&);  // clicks before the anchor
        std::optional<int> anchor;
        int pointed;
        PlacementPreview::Shows shows;
        std::vector<int> cells;
        ShipFit fit;
        std::optional<Ship> crossed;
        const char* words;
    } cases[] = {
        {"an anchor on water", [](GameDriver&) {}, {}, At(5, 4), PlacementPreview::Shows::Anchor, {At(5, 4)},
         ShipFit::Fits, {}, "(none)"},
        {"an anchor on a ship", threeShips, {}, At(7, 4), PlacementPreview::Shows::Anchor, {At(7, 4)},
         ShipFit::Crosses, Ship::Submarine, "(none)"},
        {"a ship that fits", [](GameDriver&) {}, At(5, 4), At(6, 4), PlacementPreview::Shows::Ship,
         {At(5, 4), At(6, 4), At(7, 4), At(8, 4), At(9, 4)}, ShipFit::Fits, {}, "Carrier, E6 to E10, fits"},
        {"a ship that leaves the board", [](GameDriver&) {}, At(7, 4), At(8, 4), PlacementPreview::Shows::Ship,
         {At(7, 4), At(8, 4), At(9, 4)}, ShipFit::LeavesBoard, {}, "Carrier, from E8, would leave the board"},
        {"a ship that crosses another", threeShips, At(5, 4), At(6, 4), PlacementPreview::Shows::Ship,
         {At(5, 4), At(6, 4), At(7, 4)}, ShipFit::Crosses, Ship::Submarine,
         "Destroyer, E6 to E8, would cross the Submarine"},
        {"a ship toward a cell on a ship", threeShips, At(6, 4), At(7, 4), PlacementPreview::Shows::Ship,
         {At(6, 4), At(7, 4), At(8, 4)}, ShipFit::Crosses, Ship::Submarine,
         "Destroyer, E7 to E9, would cross the Submarine"},
    };
    // In each case the optional anchor click comes after the `before` clicks, so `pointed` is
    // judged against that anchor and the ships already placed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameDriver d;
        c.before(d);
        if (c.anchor) d.Click1(*c.anchor);
        OddsCache odds;
        const WindowView view = ViewOf(d.g, Pointing(c.pointed), odds);
        ASSERT_TRUE(view.preview);
        const PlacementPreview& p = *view.preview;
        EXPECT_EQ(p.shows, c.shows);
        EXPECT_EQ(p.pointedCell, c.pointed);
        EXPECT_EQ(p.cells, c.cells);
        EXPECT_EQ(p.fit, c.fit);
        EXPECT_EQ(p.crossed, c.crossed);
        // The outline must span from the first cell's rectangle to the last's, one cell wide
        // across the other axis: E6..E10 runs down column E, so its width is one cell and its
        // height reaches from the first cell's top to the last cell's bottom. `std::min` keeps the
        // check right whichever end comes first.
        const layout::Rect first = layout::CellRect(kHuman, c.cells.front());
        const layout::Rect last = layout::CellRect(kHuman, c.cells.back());
        const bool across = RowOf(c.cells.front()) == RowOf(c.cells.back());
        EXPECT_EQ(p.outline.Width, across ? std::abs(last.Left - first.Left) + layout::kCellSize : layout::kCellSize);
        EXPECT_EQ(p.outline.Height, across ? layout::kCellSize : std::abs(last.Top - first.Top) + layout::kCellSize);
        EXPECT_EQ(p.outline.Left, std::min(first.Left, last.Left));
        EXPECT_EQ(p.outline.Top, std::min(first.Top, last.Top));
        EXPECT_EQ(Words(AidWords(view, kHuman, c.pointed)), c.words);
        // Only the pointed cell has words, and none on the computer's board.
        for (int i = 0; i < kCells; ++i) {
            if (i != c.pointed) {
                EXPECT_FALSE(AidWords(view, kHuman, i)) << i;
            }
            EXPECT_FALSE(AidWords(view, kComputer, i)) << i;
        }
    }
}

// Once an anchor is set, only its four direct neighbours give a preview. The anchor itself, a cell
// two away, the diagonals, and the indices -1 and kCells give none.
TEST(ViewAids, ThePreviewShowsNothingAwayFromTheAnchorOrOutsideThePlacement) {
    GameDriver d;
    d.Click1(At(5, 4));
    for (int pointed : {At(5, 4), At(7, 4), At(5, 6), At(6, 5), At(4, 3), -1, kCells}) {
        EXPECT_FALSE(Preview(d.g, pointed)) << pointed;
    }
    for (int next : {At(6, 4), At(4, 4), At(5, 5), At(5, 3)}) EXPECT_TRUE(Preview(d.g, next)) << next;
    // A neighbour by index across the board's edge is no neighbour.
    GameDriver edge;
    edge.Click1(At(5, 9));
    EXPECT_FALSE(Preview(edge.g, At(5, 9) + 1));

    // Once the human fleet is placed, and also in the battle, no cell has a preview.
    GameDriver computerPlacing;
    computerPlacing.PlaceHumanFleet();
    GameDriver battle;
    battle.StartBattle();
    for (GameDriver* other : {&computerPlacing, &battle}) {
        for (int cell = 0; cell < kCells; ++cell) EXPECT_FALSE(Preview(other->g, cell)) << cell;
    }
}

// What the preview says a click on the pointed cell does is what it does:
// from every anchor, toward each of its neighbours, with three ships on the
// board.
TEST(ViewAids, ThePreviewOfEveryShipNextToEveryAnchorIsWhatTheClickDoes) {
    GameDriver d;
    const FleetPlan plan = LeftAlignedFleet();
    // Places the first three ships of the left-aligned fleet, so the Destroyer is the ship each
    // click below would place.
    for (int s = 0; s < 3; ++s) {
        d.Click1(plan[s].anchor);
        d.Click1(GameDriver::Toward(plan[s].anchor, plan[s].heading));
    }
    ASSERT_EQ(d.g.shipToPlace[kHuman], Ship::Destroyer);
    constexpr std::pair<int, int> kNeighbours[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    int fits = 0, refused = 0;
    for (int anchor = 0; anchor < kCells; ++anchor) {
        // Each anchor is tried on a copy, so every trial starts from the same three-ship board.
        GameState anchored = d.g;
        PlayerCellReleased(anchored, anchor);
        // A click on a ship's cell sets no anchor, so there is nothing to preview from it.
        if (!anchored.anchorSet[kHuman]) continue;  // a ship's cell
        for (const auto& [dr, dc] : kNeighbours) {
            const int row = RowOf(anchor) + dr, column = ColumnOf(anchor) + dc;
            if (!InBoard(row, column)) continue;
            const int pointed = IndexOf(row, column);
            SCOPED_TRACE(CellName(anchor) + " toward " + CellName(pointed));
            const std::optional<PlacementPreview> p = Preview(anchored, pointed);
            // Every on-board neighbour of an anchor must have a preview, as the test above showed
            // for one anchor.
            ASSERT_TRUE(p);
            GameState clicked = anchored;
            PlayerCellReleased(clicked, pointed);
            std::vector<int> placed;
            // The placed cells are gathered in index order, which is why the preview's cells are
            // sorted before they are compared.
            for (int i = 0; i < kCells; ++i) {
                if (clicked.boards[kHuman][i].ship == Ship::Destroyer) placed.push_back(i);
            }
            if (p->fit == ShipFit::Fits) {
                ++fits;
                std::vector<int> expected = p->cells;
                std::sort(expected.begin(), expected.end());
                EXPECT_EQ(placed, expected);
            } else {
                ++refused;
                EXPECT_TRUE(placed.empty());
                EXPECT_FALSE(clicked.anchorSet[kHuman]);
                EXPECT_EQ(clicked.shipToPlace[kHuman], Ship::Destroyer);
            }
        }
    }
    // Both branches must have run many times, or the agreement checked above would say little.
    EXPECT_GT(fits, 100);
    EXPECT_GT(refused, 50);
}

TEST(ViewAids, TheOddsShadeTheComputersCellsNotFiredAtWhileTheBattleIsOn) {
    GameDriver d;
    d.StartBattle();
    d.ExchangeShots(At(9, 0), At(9, 9));  // a hit on the Carrier
    d.ExchangeShots(At(5, 5), At(5, 5));  // a miss
    OddsCache cache;
    const WindowView view = ViewOf(d.g, kOddsShown, cache);
    ASSERT_TRUE(view.odds);
    // The expected odds are computed directly from the computer board's scene, with no cache, and
    // serve as the reference for each shown cell.
    const Odds odds = ComputeOdds(SceneOf(d.g, kComputer));
    int mostLikely = 0;
    for (int i = 0; i < kCells; ++i) {
        const std::optional<CellOdds>& cell = view.odds->cells[i];
        // Cells already fired at, the hit and the miss, get neither odds nor words.
        if (i == At(9, 0) || i == At(5, 5)) {
            EXPECT_FALSE(cell) << i;
            EXPECT_FALSE(AidWords(view, kComputer, i)) << i;
            continue;
        }
        ASSERT_TRUE(cell) << i;
        EXPECT_EQ(cell->chance, odds.Chance[i]) << i;
        EXPECT_EQ(cell->shade, OddsColour(odds.Chance[i])) << i;
        EXPECT_EQ(cell->mostLikely, odds.MostLikely[i]) << i;
        EXPECT_EQ(Words(AidWords(view, kComputer, i)), "odds " + std::to_string(cell->percent) + " %") << i;
        // The shown percent is the chance times 100, kept within half a point; the words read it
        // back as "odds N %".
        EXPECT_LE(std::abs(cell->percent - 100 * cell->chance), 0.5) << i;
        // `mostLikely` is added up as 0 or 1 per cell, so at least one unfired cell must be
        // flagged.
        mostLikely += cell->mostLikely;
        EXPECT_FALSE(AidWords(view, kHuman, i)) << i;
    }
    EXPECT_GE(mostLikely, 1);
    // Next to the hit, the chance is high; it reads so.
    EXPECT_GT(view.odds->cells[At(9, 1)]->percent, 40);

    // Nothing outside the battle.
    std::vector<std::unique_ptr<GameDriver>> keep;
    // Outside the battle no odds appear, even when they are asked for and with a cache that
    // already holds counted odds.
    for (GameDriver* other : GamesInEveryPhase(keep)) {
        if (!other->g.battleOn) {
            EXPECT_FALSE(ViewOf(other->g, kOddsShown, cache).odds);
        }
    }
}

// The odds are counted again only when the computer's board has changed:
// not for the computer's shots, the timers or the pointer.
TEST(ViewAids, TheOddsAreCountedOncePerBoardTheHumanHasFiredAt) {
    GameDriver d;
    d.StartBattle();
    OddsCache cache;
    // Every view made here asks for the odds, with or without a pointed cell.
    const auto view = [&](std::optional<int> pointed = {}) { return ViewOf(d.g, {pointed, true}, cache); };
    const WindowView first = view();
    EXPECT_EQ(cache.Counted(), 1);
    // The human's miss changes the computer's board, so the odds differ and are counted a second
    // time.
    d.Click2(At(5, 5));  // a miss: the board changed
    EXPECT_FALSE(view().odds == first.odds);
    EXPECT_EQ(cache.Counted(), 2);
    // The computer's shot, both timer ticks, a click on board 1 and three pointed cells leave the
    // computer's board as it was, so there is no recount.
    d.ComputerFiresAt(At(9, 9));
    BlinkerTick(d.g);
    MoveCountTick(d.g);
    d.Click1(At(3, 3));
    for (int cell : {0, 1, 2}) view(cell);
    EXPECT_EQ(cache.Counted(), 2);
    // Firing again at a cell already missed leaves the board unchanged, so the count stays at 2.
    d.Click2(At(5, 5));  // the same cell again: a void shot changes nothing
    view();
    EXPECT_EQ(cache.Counted(), 2);
}

}  // namespace
}  // namespace vorlane::testing
