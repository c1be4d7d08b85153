// The aids over the boards as the window draws them and says them: the
// placement preview as an outline that follows the pointer and the framed
// cell, taking an anchor back with Esc or the right button, and the odds
// shading the computer's board only while Show Odds is on.
#include <QAccessibleInterface>
#include <QAction>
#include <QImage>
#include <QTest>

#include "window/board_aids.h"
#include "window/window_support.h"

namespace vorlane::testing {
namespace {

using WindowAids = WindowFixture;

// The board as it is drawn now, in its own pixels.
QImage Drawn(qt::BoardWidget* board) { return board->grab().toImage().convertToFormat(QImage::Format_RGB32); }

void PointAt(qt::BoardWidget* board, int index) { QTest::mouseMove(board, board->CellRect(index).center()); }

void PointerLeaves(qt::BoardWidget* board) {
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(board, &leave);
}

// Of the pixels along the middle of the outline's top band, the share that
// has `colour`: all of them on a solid band, some on a dashed one.
double TopBandShare(const QImage& image, const qt::BoardWidget& board, const std::vector<int>& cells,
                    const QColor& colour) {
    QRect box;
    for (const int i : cells) box |= board.CellRect(i);
    const int width = std::max(1, board.CellRect(0).width() / 8);
    const int y = box.top() + width / 2;
    int matching = 0;
    for (int x = box.left() + width; x < box.right() - width; ++x) {
        matching += image.pixelColor(x, y) == colour ? 1 : 0;
    }
    return static_cast<double>(matching) / (box.width() - 2 * width - 1);
}

// A fitting ship gets a solid outline, a leaving or a crossing one a dashed
// outline in another colour over hatched cells; the framed cell's words say
// the same; once the pointer leaves the board, the board is drawn as before.
TEST_F(WindowAids, ThePreviewOutlinesTheShipAsItWouldLieAndGoesWithThePointer) {
    qt::BoardWidget* board = W().Board(kHuman);
    // The Carrier placed along the top row (A10 to E10), the Vorlane next.
    Click(kHuman, 0);
    Click(kHuman, 1);
    const struct {
        const char* what;
        int anchor, pointed;
        std::vector<int> cells;
        bool fits;
        const char* words;
    } cases[] = {
        {"fits", 44, 45, {44, 45, 46, 47}, true, "Vorlane, E6 to H6, fits"},
        {"leaves the board", 48, 49, {48, 49}, false, "Vorlane, from I6, would leave the board"},
        {"crosses the Carrier", 5, 4, {5, 4, 3, 2}, false, "Vorlane, F10 to C10, would cross the Carrier"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Click(kHuman, c.anchor);
        PointerLeaves(board);
        const QImage before = Drawn(board);
        PointAt(board, c.pointed);
        ASSERT_TRUE(W().Aids().pointedCell == c.pointed);
        const QImage shown = Drawn(board);
        const double fitting = TopBandShare(shown, *board, c.cells, qt::PreviewFitsColour());
        const double refused = TopBandShare(shown, *board, c.cells, qt::PreviewRefusedColour());
        if (c.fits) {
            EXPECT_EQ(fitting, 1.0) << "a solid outline";
            EXPECT_EQ(refused, 0.0);
        } else {
            EXPECT_EQ(fitting, 0.0);
            EXPECT_GT(refused, 0.3) << "a dashed outline";
            EXPECT_LT(refused, 0.9) << "a dashed outline";
        }
        const QString description = CellAccessible(W(), kHuman, c.pointed)->text(QAccessible::Description);
        EXPECT_TRUE(description.endsWith(QString(", ") + c.words)) << description.toStdString();

        PointerLeaves(board);
        EXPECT_FALSE(W().Aids().pointedCell);
        EXPECT_EQ(Drawn(board), before) << "the outline stays once the pointer has left";
        EXPECT_FALSE(CellAccessible(W(), kHuman, c.pointed)->text(QAccessible::Description).contains(c.words));
        // The anchor taken back for the next case.
        Press(Qt::Key_Escape);
    }
}

// The framed cell shows the preview as the pointer does.
TEST_F(WindowAids, TheFramedCellShowsThePreviewToo) {
    Click(kHuman, 44);
    TabTo(kHuman);
    KeysTo(45);
    ASSERT_TRUE(W().Aids().pointedCell == 45);
    const QString description = CellAccessible(W(), kHuman, 45)->text(QAccessible::Description);
    EXPECT_TRUE(description.endsWith(", Carrier, E6 to I6, fits")) << description.toStdString();
}

// Esc and a right click on the board take back a set anchor: the prompt
// asks for the ship again and the anchor's cell is water again.
TEST_F(WindowAids, EscAndARightClickTakeBackTheAnchor) {
    const struct {
        const char* what;
        std::function<void(WindowFixture&)> takeBack;
    } cases[] = {
        {"Esc", [](WindowFixture&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }},
        {"a right click", [this](WindowFixture&) {
             QTest::mouseClick(W().Board(kHuman), Qt::RightButton, {}, W().Board(kHuman)->CellRect(70).center());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Click(kHuman, 44);
        ASSERT_TRUE(G().anchorSet[kHuman]);
        ASSERT_TRUE(CellShows(kHuman, 44, Picture::Smoke));
        c.takeBack(*this);
        EXPECT_FALSE(G().anchorSet[kHuman]);
        EXPECT_EQ(Text(layout::LabelId::PromptLine), "Place Your 'Carrier'.");
        EXPECT_TRUE(CellShows(kHuman, 44, Picture::Grid));
        EXPECT_TRUE(CellShows(kHuman, 70, Picture::Grid)) << "the right click set an anchor";
    }
    // Without an anchor set, a right click counts as a click, as before.
    QTest::mouseClick(W().Board(kHuman), Qt::RightButton, {}, W().Board(kHuman)->CellRect(70).center());
    EXPECT_TRUE(G().anchorSet[kHuman]);
    EXPECT_EQ(G().anchorCell, 70);
}

// Show Odds shades the computer's cells not fired at and says their odds;
// turned off, the board is drawn exactly as it was without it.
TEST_F(WindowAids, TheOddsShadeTheComputersBoardOnlyWhileTheyAreShown) {
    StartBattle(LeftAlignedFleet(), StandingFleet());
    Exchange(9, 64);
    qt::BoardWidget* board = W().Board(kComputer);
    const QImage without = Drawn(board);
    QAction* odds = W().findChild<QAction*>("showOddsAction");
    ASSERT_NE(odds, nullptr);

    odds->trigger();
    ASSERT_TRUE(W().Aids().showOdds);
    const QImage with = Drawn(board);
    EXPECT_NE(with, without);
    // The cell fired at is drawn as before; one not fired at is shaded.
    const QRect firedAt = board->CellRect(9).adjusted(1, 1, -1, -1);
    EXPECT_EQ(with.copy(firedAt), without.copy(firedAt));
    EXPECT_NE(with.copy(board->CellRect(55)), without.copy(board->CellRect(55)));
    const QString shaded = CellAccessible(W(), kComputer, 55)->text(QAccessible::Description);
    EXPECT_TRUE(QRegularExpression(", odds \\d{1,3} %$").match(shaded).hasMatch()) << shaded.toStdString();
    EXPECT_FALSE(CellAccessible(W(), kComputer, 9)->text(QAccessible::Description).contains("odds"));

    odds->trigger();
    EXPECT_EQ(Drawn(board), without);
    EXPECT_FALSE(CellAccessible(W(), kComputer, 55)->text(QAccessible::Description).contains("odds"));
}

}  // namespace
}  // namespace vorlane::testing
