// The odds on a board: checked against a plain count of every placement of
// the afloat ships that agrees with the shots, on boards small enough to
// count that way; on any board, the chances add up to the ships' unhit
// cells; boards no fleet fits give a defined answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "view/odds.h"

namespace vorlane {
namespace {

// A board drawn line by line, top line first: '.' not fired at, 'o' a miss,
// 'X' a hit on a ship still afloat, '#' a cell of a sunk ship.
OddsScene Drawn(const std::vector<std::string>& lines, std::vector<Ship> afloat) {
    OddsScene scene;
    for (int row = 0; row < kOddsBoardSide; ++row) {
        for (int column = 0; column < kOddsBoardSide; ++column) {
            const char c = lines.at(row).at(column);
            scene.Cells[row * kOddsBoardSide + column] = c == 'o'   ? SeenCell::Miss
                                                         : c == 'X' ? SeenCell::Hit
                                                         : c == '#' ? SeenCell::Sunk
                                                                    : SeenCell::NotFiredAt;
        }
    }
    for (Ship s : afloat) scene.Afloat[static_cast<int>(s)] = true;
    return scene;
}

// An open board but for a few cells, given by index.
std::vector<std::string> OpenBut(std::initializer_list<std::pair<int, char>> marks) {
    std::vector<std::string> lines(10, "..........");
    for (auto [cell, mark] : marks) lines[cell / 10][cell % 10] = mark;
    return lines;
}

// Only the four cells at the top left not fired at.
const std::vector<std::string> kTopLeftOpen = {
    "....oooooo", "oooooooooo", "oooooooooo", "oooooooooo", "oooooooooo",
    "oooooooooo", "oooooooooo", "oooooooooo", "oooooooooo", "oooooooooo"};

int Length(int ship) { return kFleet[ship].length; }

// The unhit cells of the afloat ships: what every placement covers among
// the cells not fired at.
int UnhitCells(const OddsScene& scene) {
    int cells = 0;
    for (int s = 0; s < kShipCount; ++s) cells += scene.Afloat[s] ? Length(s) : 0;
    for (SeenCell c : scene.Cells) cells -= c == SeenCell::Hit;
    return cells;
}

// A board from the middle of a game: the whole fleet placed at random,
// `shots` cells fired at, the ships all of whose cells were hit sunk.
OddsScene Played(std::uint32_t seed, int shots) {
    std::mt19937 random(seed);
    std::array<int, kOddsCells> shipAt;
    shipAt.fill(-1);
    for (int s = 0; s < kShipCount; ++s) {
        for (;;) {
            const bool across = random() % 2 == 0;
            const int line = static_cast<int>(random() % 10);
            const int start = static_cast<int>(random() % (11 - Length(s)));
            std::vector<int> cells;
            for (int k = 0; k < Length(s); ++k) {
                cells.push_back(across ? line * 10 + start + k : (start + k) * 10 + line);
            }
            bool clear = true;
            for (int c : cells) clear = clear && shipAt[c] < 0;
            if (!clear) continue;
            for (int c : cells) shipAt[c] = s;
            break;
        }
    }
    std::vector<int> order(kOddsCells);
    for (int c = 0; c < kOddsCells; ++c) order[c] = c;
    std::shuffle(order.begin(), order.end(), random);
    OddsScene scene;
    std::array<int, kShipCount> hits{};
    for (int k = 0; k < shots; ++k) {
        const int c = order[k];
        scene.Cells[c] = shipAt[c] < 0 ? SeenCell::Miss : SeenCell::Hit;
        if (shipAt[c] >= 0) ++hits[shipAt[c]];
    }
    for (int s = 0; s < kShipCount; ++s) {
        scene.Afloat[s] = hits[s] < Length(s);
        if (scene.Afloat[s]) continue;
        for (int c = 0; c < kOddsCells; ++c) {
            if (shipAt[c] == s) scene.Cells[c] = SeenCell::Sunk;
        }
    }
    return scene;
}

// Every line of cells a ship of `length` can lie on.
std::vector<std::vector<int>> LinesOf(int length) {
    std::vector<std::vector<int>> lines;
    for (int across = 0; across < 2; ++across) {
        for (int line = 0; line < 10; ++line) {
            for (int start = 0; start + length <= 10; ++start) {
                std::vector<int> cells;
                for (int k = 0; k < length; ++k) {
                    cells.push_back(across ? line * 10 + start + k : (start + k) * 10 + line);
                }
                lines.push_back(cells);
            }
        }
    }
    return lines;
}

// Every placement of the afloat ships, one ship after another in fleet
// order over every line, kept when it agrees with the board.
struct PlainCount {
    std::array<double, kOddsCells> covering{};
    double placements = 0;

    explicit PlainCount(const OddsScene& scene) : scene_(scene) {
        for (int s = 0; s < kShipCount; ++s) lines_[s] = LinesOf(Length(s));
        Place(0);
    }

private:
    void Place(int ship) {
        if (ship == kShipCount) {
            for (int c = 0; c < kOddsCells; ++c) {
                if (scene_.Cells[c] == SeenCell::Hit && !taken_[c]) return;
            }
            ++placements;
            for (int c = 0; c < kOddsCells; ++c) {
                covering[c] += taken_[c] && scene_.Cells[c] == SeenCell::NotFiredAt;
            }
            return;
        }
        if (!scene_.Afloat[ship]) return Place(ship + 1);
        for (const std::vector<int>& cells : lines_[ship]) {
            bool fits = true;
            for (int c : cells) {
                const SeenCell seen = scene_.Cells[c];
                fits = fits && !taken_[c] && seen != SeenCell::Miss && seen != SeenCell::Sunk;
            }
            if (!fits) continue;
            for (int c : cells) taken_[c] = true;
            Place(ship + 1);
            for (int c : cells) taken_[c] = false;
        }
    }

    const OddsScene& scene_;
    std::array<std::vector<std::vector<int>>, kShipCount> lines_;
    std::array<bool, kOddsCells> taken_{};
};

const std::vector<std::string> kOpen(10, "..........");

struct CountedScene {
    const char* name;
    OddsScene scene;
};

// Boards where few ships are left or most cells were fired at.
std::vector<CountedScene> CountableScenes() {
    std::vector<CountedScene> scenes = {
        {"patrol boat alone on an open board", Drawn(kOpen, {Ship::PatrolBoat})},
        {"two hits side by side: one ship, or two that touch",
         Drawn(OpenBut({{44, 'X'}, {45, 'X'}}), {Ship::Submarine, Ship::PatrolBoat})},
        {"hits in two places, misses and a sunk ship around them",
         Drawn({"o...o.....", ".X..o..o..", "....o.....", "..o...o...", "#####..X..",
                "..........", "..o....o..", "X...o.....", "..o...###.", "....o...o."},
               {Ship::Vorlane, Ship::Destroyer, Ship::PatrolBoat})},
        {"the carrier with room only along a few lines",
         Drawn({"o.o.o.o.o.", "..........", "o.o.o.o.o.", ".o.o.o.o.o", "o.o.o.o.o.",
                ".o.o.o.o.o", "o.o...o.o.", ".o.o.o.o.o", "o.o.o.o.o.", ".o.o.o.o.o"},
               {Ship::Carrier, Ship::PatrolBoat})},
    };
    for (std::uint32_t seed = 1; seed <= 24; ++seed) {
        scenes.push_back({"a played board", Played(seed, 50 + static_cast<int>(seed % 4) * 8)});
    }
    return scenes;
}

TEST(Odds, ExactFiguresAreTheShareOfEveryPlacementThatAgreesWithTheShots) {
    for (const CountedScene& c : CountableScenes()) {
        SCOPED_TRACE(c.name);
        const PlainCount count(c.scene);
        ASSERT_GT(count.placements, 0);
        const Odds odds = ComputeOdds(c.scene);
        ASSERT_EQ(odds.Basis, OddsBasis::Exact);
        EXPECT_EQ(odds.Samples, 0);
        EXPECT_EQ(odds.StandardError, 0);
        for (int cell = 0; cell < kOddsCells; ++cell) {
            EXPECT_DOUBLE_EQ(odds.Chance[cell], count.covering[cell] / count.placements)
                << "cell " << cell;
        }
    }
}

// An estimate forced on the same boards: every cell within five standard
// errors of the count, and the errors together the size the samples'
// binomial spread gives them (a sampler that favoured some placements
// would be off by far more on the cells those placements cover).
TEST(Odds, EstimatesAgreeWithTheCountWithinTheirStatedError) {
    OddsBudget sampleOnly;
    sampleOnly.CountingSteps = 0;
    double squares = 0;
    int cells = 0;
    for (const CountedScene& c : CountableScenes()) {
        SCOPED_TRACE(c.name);
        const PlainCount count(c.scene);
        const Odds odds = ComputeOdds(c.scene, sampleOnly);
        ASSERT_EQ(odds.Basis, OddsBasis::Estimate);
        ASSERT_EQ(odds.Samples, sampleOnly.Samples);
        EXPECT_DOUBLE_EQ(odds.StandardError, 0.5 / std::sqrt(sampleOnly.Samples));
        for (int cell = 0; cell < kOddsCells; ++cell) {
            const double p = count.covering[cell] / count.placements;
            const double spread = std::sqrt(p * (1 - p) / odds.Samples);
            EXPECT_LE(std::abs(odds.Chance[cell] - p), 5 * spread + 1e-12) << "cell " << cell;
            EXPECT_LE(spread, odds.StandardError);
            if (spread > 0) {
                squares += std::pow((odds.Chance[cell] - p) / spread, 2);
                ++cells;
            }
        }
    }
    const double rms = std::sqrt(squares / cells);
    EXPECT_GT(rms, 0.7);
    EXPECT_LT(rms, 1.3);
}

TEST(Odds, ChancesOfTheCellsNotFiredAtAddUpToTheUnhitCellsOfTheAfloatShips) {
    std::array<int, 2> bases{};  // exact, estimate
    for (int shots = 0; shots <= 90; shots += 10) {
        for (std::uint32_t seed = 100; seed < 104; ++seed) {
            const OddsScene scene = Played(seed + static_cast<std::uint32_t>(shots), shots);
            const Odds odds = ComputeOdds(scene);
            SCOPED_TRACE(testing::Message() << shots << " shots, seed " << seed << ", basis "
                                            << static_cast<int>(odds.Basis));
            ASSERT_TRUE(odds.Basis == OddsBasis::Exact || odds.Basis == OddsBasis::Estimate);
            ++bases[odds.Basis == OddsBasis::Estimate];
            double sum = 0;
            for (int cell = 0; cell < kOddsCells; ++cell) {
                if (scene.Cells[cell] != SeenCell::NotFiredAt) {
                    EXPECT_EQ(odds.Chance[cell], 0) << "fired at: cell " << cell;
                }
                EXPECT_GE(odds.Chance[cell], 0);
                EXPECT_LE(odds.Chance[cell], 1);
                sum += odds.Chance[cell];
            }
            EXPECT_NEAR(sum, UnhitCells(scene), 1e-9);
        }
    }
    EXPECT_GT(bases[0], 0);
    EXPECT_GT(bases[1], 0);
}

TEST(Odds, TheWholeFleetOnAnOpenBoardIsEstimatedAndTheSameEveryTime) {
    OddsScene open = Drawn(kOpen, {});
    open.Afloat.fill(true);
    const Odds odds = ComputeOdds(open);
    EXPECT_EQ(odds.Basis, OddsBasis::Estimate);
    EXPECT_EQ(odds.Samples, OddsBudget{}.Samples);
    EXPECT_LE(odds.StandardError, 0.005);
    // The board looks the same turned a half turn or mirrored along its
    // diagonal (which swaps ships along lines and down columns): so do the
    // figures, within five standard errors of the difference of two cells.
    const double tolerance = 5 * std::sqrt(2.0) * odds.StandardError;
    for (int cell = 0; cell < kOddsCells; ++cell) {
        const int row = cell / 10, column = cell % 10;
        const int turned = 99 - cell, mirrored = column * 10 + row;
        EXPECT_NEAR(odds.Chance[cell], odds.Chance[turned], tolerance) << "cell " << cell;
        EXPECT_NEAR(odds.Chance[cell], odds.Chance[mirrored], tolerance) << "cell " << cell;
    }
    const Odds again = ComputeOdds(OddsScene(open));
    EXPECT_EQ(again.Chance, odds.Chance);
    EXPECT_EQ(again.MostLikely, odds.MostLikely);

    // Cut short by its draws, an estimate says so in its error.
    OddsBudget fewDraws;
    fewDraws.Draws = 100;
    const Odds cutShort = ComputeOdds(open, fewDraws);
    EXPECT_EQ(cutShort.Basis, OddsBasis::Estimate);
    EXPECT_GT(cutShort.Samples, 0);
    EXPECT_LT(cutShort.Samples, 100);
    EXPECT_DOUBLE_EQ(cutShort.StandardError, 0.5 / std::sqrt(cutShort.Samples));
}

std::vector<int> InnerCells() {
    std::vector<int> cells;
    for (int row = 1; row < 9; ++row) {
        for (int column = 1; column < 9; ++column) cells.push_back(row * 10 + column);
    }
    return cells;
}

// The hit itself lies under every placement, yet is never marked: it has
// been fired at.
TEST(Odds, TheMostLikelyCellsAreTheUnfiredOnesOfTheHighestChance) {
    struct Case {
        const char* name;
        OddsScene scene;
        std::vector<int> mostLikely;
    };
    const Case cases[] = {
        // Three ways over B1: A1-C1, B1-D1, B1 down to B3.
        {"one of three places", Drawn(OpenBut({{1, 'X'}}), {Ship::Destroyer}), {2}},
        {"a tie of the four cells around a hit",
         Drawn(OpenBut({{44, 'X'}}), {Ship::PatrolBoat}), {34, 43, 45, 54}},
        // Every cell off the edge lies under four of its places.
        {"a tie of the inner cells", Drawn(kOpen, {Ship::PatrolBoat}), InnerCells()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Odds odds = ComputeOdds(c.scene);
        std::vector<int> marked;
        for (int cell = 0; cell < kOddsCells; ++cell) {
            if (odds.MostLikely[cell]) marked.push_back(cell);
        }
        EXPECT_EQ(marked, c.mostLikely);
    }
}

TEST(Odds, ABoardNoFleetFitsHasNoOddsAndNoMostLikelyCell) {
    struct Case {
        const char* name;
        OddsScene scene;
        OddsBudget budget;
        OddsBasis basis;
    };
    OddsBudget sampleOnly;
    sampleOnly.CountingSteps = 0;
    sampleOnly.Draws = 1000;
    const Case cases[] = {
        {"a hit and no ship afloat", Drawn(OpenBut({{0, 'X'}}), {}), {}, OddsBasis::NoPlacement},
        {"a hit walled in by misses",
         Drawn({"..........", "..........", "..........", "..........", "....o.....",
                "...oXo....", "....o.....", "..........", "..........", ".........."},
               {Ship::Carrier, Ship::PatrolBoat}),
         {},
         OddsBasis::NoPlacement},
        {"more hits than the afloat ships have cells",
         Drawn(OpenBut({{0, 'X'}, {1, 'X'}, {2, 'X'}}), {Ship::PatrolBoat}), {},
         OddsBasis::NoPlacement},
        {"hits too far apart for the one ship left",
         Drawn(OpenBut({{0, 'X'}, {99, 'X'}}), {Ship::Carrier}), {}, OddsBasis::NoPlacement},
        {"every cell missed", Drawn(std::vector<std::string>(10, "oooooooooo"), {Ship::PatrolBoat}),
         {}, OddsBasis::NoPlacement},
        // Each ship fits on its own, never both at once.
        {"room for one ship at a time", Drawn(kTopLeftOpen, {Ship::Vorlane, Ship::PatrolBoat}),
         {}, OddsBasis::NoPlacement},
        {"the same, drawn at random: nothing drawn fits",
         Drawn(kTopLeftOpen, {Ship::Vorlane, Ship::PatrolBoat}), sampleOnly, OddsBasis::Unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Odds odds = ComputeOdds(c.scene, c.budget);
        EXPECT_EQ(odds.Basis, c.basis);
        EXPECT_EQ(odds.Samples, 0);
        for (int cell = 0; cell < kOddsCells; ++cell) {
            EXPECT_EQ(odds.Chance[cell], 0) << "cell " << cell;
            EXPECT_FALSE(odds.MostLikely[cell]) << "cell " << cell;
        }
    }
}

}  // namespace
}  // namespace vorlane
