// Playing with the keyboard alone: Tab to a board, the arrow keys to a
// cell, Space or Enter on it; the focus frame; where the focus goes when
// the game moves on.
#include <QApplication>
#include <QRadioButton>
#include <QTest>

#include <cmath>

#include "window/board_keys.h"
#include "window/window_support.h"

namespace vorlane::testing {
namespace {

using layout::LabelId;

// Relative luminance and contrast ratio as accessibility guidelines define
// them (a ratio of at least 3 for the parts of a control).
double Luminance(const QColor& c) {
    const auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}
double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
QColor MeanColour(const QImage& image) {
    double r = 0, g = 0, b = 0;
    const double n = static_cast<double>(image.width()) * image.height();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            r += c.red();
            g += c.green();
            b += c.blue();
        }
    }
    return QColor(static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n));
}

using KeyboardPlay = WindowFixture;

TEST_F(KeyboardPlay, AWholeGameWithKeysOnlyFromTheLevelToTheWinAndANewGame) {
    // At start the focus waits on the human's board, unframed.
    EXPECT_EQ(FocusedCell(), std::make_pair(0, 0));
    EXPECT_FALSE(W().Board(0)->FocusFrameShown(0));

    // The level: Tab past the computer's board to the level buttons.
    Press(Qt::Key_Tab);
    EXPECT_EQ(FocusedCell(), std::make_pair(1, 0));
    Press(Qt::Key_Tab);
    ASSERT_EQ(Focused(), W().LevelButton(1));
    Press(Qt::Key_Space);
    EXPECT_TRUE(W().LevelButton(1)->isChecked());
    EXPECT_EQ(Text(LabelId::ComputerHeader), "P2 (Very Easy)");
    Press(Qt::Key_Backtab);
    Press(Qt::Key_Backtab);
    ASSERT_EQ(FocusedCell(), std::make_pair(0, 0));

    // The fleet, two keys a ship; the computer places its own.
    const FleetPlan human = LeftAlignedFleet();
    const FleetPlan computer = StandingFleet();
    ScriptComputerFleet(computer);
    ASSERT_NO_FATAL_FAILURE(PlaceFleetByKeys(human));
    EXPECT_EQ(Text(LabelId::TurnLine), "AI's Turn");
    for (const ShipClass& info : kFleet) EXPECT_TRUE(W().ShipPicture(info.ship, false, 0)->isVisible());

    // The battle opens and the focus goes to the board to fire at.
    ASSERT_TRUE(WaitUntil([&] { return Text(LabelId::PromptLine) == "Battle!"; }));
    EXPECT_EQ(FocusedCell(), std::make_pair(1, 0));
    EXPECT_TRUE(W().Board(1)->FocusFrameShown(0));

    // Every shot a key: the computer's fleet sunk, the computer missing.
    const std::vector<int> targets = ShipCells(computer);
    const std::vector<int> water = {9, 19, 29, 39, 49, 59, 69, 79, 89, 99, 8, 18, 28, 38, 48, 58, 68};
    for (std::size_t k = 0; k < targets.size(); ++k) {
        ASSERT_NO_FATAL_FAILURE(KeysTo(targets[k]));
        if (k + 1 < targets.size()) ScriptComputerShot(water[k]);
        Press(k % 2 == 0 ? Qt::Key_Space : Qt::Key_Enter);
        EXPECT_TRUE(CellShows(1, targets[k], Picture::FGHit)) << k;
        if (k + 1 < targets.size()) {
            ASSERT_NO_FATAL_FAILURE(WaitForTheComputersShot());
            EXPECT_TRUE(CellShows(0, water[k], Picture::FGMiss)) << k;
        }
    }
    EXPECT_EQ(Text(LabelId::TurnLine), "Game Over!  P1 Wins!");
    EXPECT_EQ(Text(LabelId::PlayerWins), "Wins: 1");
    // No move is due: the focus stays where it was.
    EXPECT_EQ(FocusedCell(), std::make_pair(1, targets.back()));

    // A new game from the keyboard sends the focus back to the board to
    // place on, at the cell it left there.
    Press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(Text(LabelId::PromptLine), "Place Your 'Aircraft Carrier'.");
    EXPECT_EQ(FocusedCell(), std::make_pair(0, GameDriver::Toward(human.back().anchor, human.back().heading)));
    EXPECT_TRUE(CellShows(1, targets.back(), Picture::Grid2));
}

TEST_F(KeyboardPlay, ArrowsHomeAndEndMoveTheFocusCellAndStopAtTheEdges) {
    const struct {
        const char* keys;  // U D L R, H(ome) E(nd), h e: Ctrl+Home, Ctrl+End
        int from, to;
    } table[] = {
        {"L", 0, 0},      {"U", 0, 0},    {"R", 0, 1},  {"D", 0, 10},  {"E", 0, 9},
        {"R", 9, 9},      {"H", 57, 50},  {"E", 57, 59}, {"DDDD", 57, 97}, {"D", 95, 95},
        {"UUU", 25, 5},   {"h", 77, 0},   {"e", 12, 99}, {"LUR", 11, 1},
    };
    for (int board = 0; board < 2; ++board) {
        ASSERT_NO_FATAL_FAILURE(TabTo(board));
        for (const auto& c : table) {
            SCOPED_TRACE(::testing::Message() << "board " << board << ", " << c.keys << " from " << c.from);
            ASSERT_NO_FATAL_FAILURE(KeysTo(c.from));
            for (const char* k = c.keys; *k != '\0'; ++k) {
                switch (*k) {
                    case 'U': Press(Qt::Key_Up); break;
                    case 'D': Press(Qt::Key_Down); break;
                    case 'L': Press(Qt::Key_Left); break;
                    case 'R': Press(Qt::Key_Right); break;
                    case 'H': Press(Qt::Key_Home); break;
                    case 'E': Press(Qt::Key_End); break;
                    case 'h': Press(Qt::Key_Home, Qt::ControlModifier); break;
                    case 'e': Press(Qt::Key_End, Qt::ControlModifier); break;
                }
            }
            EXPECT_EQ(FocusedCell(), std::make_pair(board, c.to));
            EXPECT_EQ(W().Keys()->FocusCell(board), c.to);
        }
    }
}

TEST_F(KeyboardPlay, TabStopsAtOneCellOfEachBoard) {
    Press(Qt::Key_Right);
    Press(Qt::Key_Down);  // board 1's focus cell is now 11
    std::vector<QWidget*> stops;
    std::vector<std::pair<int, int>> cells;  // the focused cell at each stop, if any
    for (int tab = 0; tab < 20; ++tab) {
        Press(Qt::Key_Tab);
        stops.push_back(Focused());
        cells.push_back(FocusedCell());
    }
    const auto count = [&](std::pair<int, int> cell) { return std::count(cells.begin(), cells.begin() + 10, cell); };
    // One round of the Tab chain holds each board's focus cell once and
    // no other cell.
    const auto cycle = std::find(stops.begin() + 1, stops.end(), stops.front()) - stops.begin();
    ASSERT_GT(cycle, 2);
    ASSERT_LE(cycle, 10);
    EXPECT_EQ(count({0, 11}), 1);
    EXPECT_EQ(count({1, 0}), 1);
    EXPECT_EQ(std::count_if(cells.begin(), cells.begin() + cycle, [](auto c) { return c.first >= 0; }), 2);
    EXPECT_TRUE(std::find(stops.begin(), stops.end(), W().LevelButton(6)) != stops.end());
}

TEST_F(KeyboardPlay, SpaceReturnAndEnterDoWhatAMouseReleaseDoes) {
    for (const int key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key);
        Menu("newGameAction");
        ASSERT_NO_FATAL_FAILURE(TabTo(0));
        ASSERT_NO_FATAL_FAILURE(KeysTo(44));
        Press(key);
        EXPECT_TRUE(CellShows(0, 44, Picture::Smoke));
        EXPECT_EQ(Text(LabelId::PromptLine), "Pick The 'Direction'.");
        ASSERT_NO_FATAL_FAILURE(KeysTo(45));
        Press(key);
        EXPECT_EQ(Text(LabelId::PromptLine), "Place Your 'Vorlane'.");
        EXPECT_EQ(G().boards[kHuman](RowOf(44), ColumnOf(48)).ship, Ship::Carrier);
        // The computer's board takes no key during the placement.
        ASSERT_NO_FATAL_FAILURE(TabTo(1));
        Press(key);
        EXPECT_TRUE(CellShows(1, W().Keys()->FocusCell(1), Picture::Grid2));
    }
}

TEST_F(KeyboardPlay, TheFocusFrameShowsOnceTheKeyboardIsUsedAndReadsOnBothSeas) {
    // A mouse player sees no frame: the start's focus is unframed, and a
    // click does not take the focus.
    const QImage plain = CellImage(0, 0);
    EXPECT_FALSE(W().Board(0)->FocusFrameShown(0));
    Click(0, 33);
    EXPECT_EQ(FocusedCell(), std::make_pair(0, 0));
    EXPECT_FALSE(W().Board(0)->FocusFrameShown(33));

    // A key shows it on the focus cell, and the next cell takes it along.
    Press(Qt::Key_Right);
    EXPECT_TRUE(W().Board(0)->FocusFrameShown(1));
    EXPECT_FALSE(W().Board(0)->FocusFrameShown(0));
    EXPECT_EQ(CellImage(0, 0), plain);
    const QImage framed = CellImage(0, 1);
    // Outside black, then two pixels of the frame colour, all round the
    // part of the cell no neighbour covers (24 x 24 pixels).
    for (const QPoint p : {QPoint(0, 0), QPoint(23, 12), QPoint(12, 23), QPoint(0, 23)}) {
        EXPECT_EQ(framed.pixelColor(p), qt::BoardWidget::FrameEdgeColour()) << p.x() << "," << p.y();
    }
    for (const QPoint p : {QPoint(1, 1), QPoint(2, 12), QPoint(22, 12), QPoint(12, 21), QPoint(21, 2)}) {
        EXPECT_EQ(framed.pixelColor(p), qt::BoardWidget::FrameColour()) << p.x() << "," << p.y();
    }
    // The picture still shows inside.
    EXPECT_EQ(framed.copy(5, 5, 14, 14), CellImage(0, 2).copy(5, 5, 14, 14));

    // The frame colour stands out from either sea (the board's water and
    // the darkened board of a lost game).
    for (const Picture sea : {Picture::BGWater, Picture::BGWater2}) {
        const QColor mean = MeanColour(W().Pictures()[sea].toImage());
        EXPECT_GE(Contrast(qt::BoardWidget::FrameColour(), mean), 4.5) << PictureFile(sea);
    }

    // Leaving the board takes the frame away, coming back brings it back.
    ASSERT_NO_FATAL_FAILURE(TabTo(1));
    EXPECT_FALSE(W().Board(0)->FocusFrameShown(1));
    EXPECT_TRUE(W().Board(1)->FocusFrameShown(0));
}

TEST_F(KeyboardPlay, TheFocusFollowsTheGameOnlyFromABoard) {
    // From a level button the focus stays there through the phases.
    SelectLevel(1);
    W().LevelButton(2)->setFocus(Qt::TabFocusReason);
    ScriptComputerFleet(StandingFleet());
    PlaceFleetByClicks(LeftAlignedFleet());
    ASSERT_TRUE(WaitUntil([&] { return G().battleOn; }));
    EXPECT_EQ(Focused(), W().LevelButton(2));
    Press(Qt::Key_F2);
    EXPECT_TRUE(G().placing);
    EXPECT_EQ(Focused(), W().LevelButton(2));

    // From the computer's board during the placement it stays there when
    // the battle opens, and goes to the human's board, at the cell it left
    // there, at a new game.
    ASSERT_NO_FATAL_FAILURE(TabTo(0));
    ASSERT_NO_FATAL_FAILURE(KeysTo(12));
    ASSERT_NO_FATAL_FAILURE(TabTo(1));
    ASSERT_NO_FATAL_FAILURE(KeysTo(37));
    ScriptComputerFleet(StandingFleet());
    PlaceFleetByClicks(LeftAlignedFleet());
    EXPECT_EQ(FocusedCell(), std::make_pair(1, 37));
    ASSERT_TRUE(WaitUntil([&] { return G().battleOn; }));
    EXPECT_EQ(FocusedCell(), std::make_pair(1, 37));
    Press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(FocusedCell(), std::make_pair(0, 12));
}

}  // namespace
}  // namespace vorlane::testing
