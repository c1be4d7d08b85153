// The ring on a real X server (Xvfb): its shape is a window shape the
// server applies, and clicks go through its hole as the server routes them.
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "window/window_support.h"

namespace vorlane::testing {
namespace {

const QColor kRingColour(128, 255, 128);

QRect GlobalRect(const QWidget* w) { return {w->mapToGlobal(QPoint(0, 0)), w->size()}; }

// The colour the screen shows at a point.
QColor ScreenColour(QPoint p) {
    return QGuiApplication::primaryScreen()->grabWindow(0, p.x(), p.y(), 1, 1).toImage().pixelColor(0, 0);
}

// A click of the first button through the X server, as a player makes it.
void ClickOnScreen(QPoint p) {
    const int rc = QProcess::execute("xdotool", {"mousemove", "--sync", QString::number(p.x()),
                                                 QString::number(p.y()), "click", "1"});
    ASSERT_EQ(rc, 0) << "xdotool failed";
}

using Ring = WindowFixture;

TEST_F(Ring, IsAFortyEightPixelDiscWithATenPixelHole) {
    qt::ReticleWindow* ring = W().Reticle();
    EXPECT_EQ(ring->size(), QSize(48, 48));
    EXPECT_TRUE(ring->isWindow());
    EXPECT_EQ(ring->parentWidget(), &W());  // owned: kept in front of the main window
    EXPECT_TRUE(ring->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(ring->palette().color(QPalette::Window), kRingColour);
    const QRegion shape = ring->mask();
    const struct {
        QPoint p;
        bool inRing;
    } points[] = {
        {{24, 1}, true},   {{1, 24}, true},   {{46, 24}, true},  {{24, 46}, true},
        {{24, 17}, true},  {{17, 24}, true},  {{31, 24}, true},  {{24, 31}, true},
        {{0, 0}, false},   {{47, 0}, false},  {{0, 47}, false},  {{47, 47}, false},
        {{24, 24}, false}, {{23, 23}, false}, {{20, 24}, false}, {{27, 24}, false},
        {{24, 20}, false}, {{24, 27}, false},
    };
    for (const auto& c : points) {
        EXPECT_EQ(shape.contains(c.p), c.inRing) << c.p.x() << "," << c.p.y();
    }
}

TEST_F(Ring, HidesParkedDuringPlacementThenMarksTheAimAndLetsClicksThroughItsHole) {
    qt::ReticleWindow* ring = W().Reticle();
    ASSERT_TRUE(WaitUntil([&] { return !ring->isVisible(); }));
    EXPECT_EQ(ring->pos(), W().frameGeometry().topLeft() + QPoint(8, 52));

    StartBattle(LeftAlignedFleet(), StandingFleet());
    ASSERT_TRUE(WaitUntil([&] { return ring->isVisible(); }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ring));

    const int aimed = 44;
    Exchange(9, aimed);
    const auto holeOnCell = [&](int index) {
        const QRect hole(ring->mapToGlobal(QPoint(19, 19)), QSize(10, 10));
        const QRect cell = GlobalRect(W().Cell(0, index));
        return cell.contains(hole) && (hole.center() - cell.center()).manhattanLength() <= 2;
    };
    ASSERT_TRUE(WaitUntil([&] { return holeOnCell(aimed); }));

    // The server cuts the window: ring colour on the ring, the board
    // through the hole and outside the disc.
    const QPoint centre = ring->mapToGlobal(QPoint(24, 24));
    ASSERT_TRUE(WaitUntil([&] { return ScreenColour(centre + QPoint(0, -20)) == kRingColour; }))
        << "the ring is not on the screen";
    EXPECT_EQ(ScreenColour(centre + QPoint(16, 0)), kRingColour);
    EXPECT_NE(ScreenColour(centre), kRingColour);
    EXPECT_NE(ScreenColour(ring->mapToGlobal(QPoint(1, 1))), kRingColour);

    // A click in the hole reaches the aimed cell; one on the ring, over the
    // cell below it, does not reach that cell.
    QSignalSpy onAimed(W().Cell(0, aimed), &qt::CellWidget::released);
    QSignalSpy onBelow(W().Cell(0, aimed + 10), &qt::CellWidget::released);
    ClickOnScreen(centre);
    ASSERT_TRUE(WaitUntil([&] { return onAimed.count() == 1; }));
    ClickOnScreen(centre + QPoint(0, 16));
    ClickOnScreen(centre);
    ASSERT_TRUE(WaitUntil([&] { return onAimed.count() == 2; }));
    EXPECT_EQ(onBelow.count(), 0);
    // The game went on undisturbed: still the human's turn.
    EXPECT_EQ(Text(layout::LabelId::lbl1), "Player 1's Turn");

    // Where the main window goes, the ring follows its cell.
    const QRect cellBefore = GlobalRect(W().Cell(0, aimed));
    W().move(W().pos() + QPoint(40, 30));
    EXPECT_TRUE(WaitUntil([&] {
        return GlobalRect(W().Cell(0, aimed)) == cellBefore.translated(40, 30) && holeOnCell(aimed);
    }));
}

}  // namespace
}  // namespace vorlane::testing
