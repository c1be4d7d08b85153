// The ring on a real display server: on X11 (Xvfb) its shape is a window
// shape the server applies and clicks go through its hole as the server
// routes them; on Wayland (a headless weston) it is drawn over the main
// window's own controls. Both are checked on what the server shows: the
// same size, colour, hole, places and times.
#include <algorithm>
#include <cmath>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "window/window_support.h"

namespace vorlane::testing {
namespace {

bool OnWayland() { return !qt::ReticleWindow::CanPlaceWindows(); }

QRect GlobalRect(const QWidget* w) { return {w->mapToGlobal(QPoint(0, 0)), w->size()}; }


// The whole screen as the display server shows it. A Wayland client cannot
// read the screen itself; the compositor's screenshooter can.
QImage ScreenShot() {
    if (!OnWayland()) return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    QTemporaryDir folder;
    if (!folder.isValid()) return {};
    QProcess shooter;
    shooter.setWorkingDirectory(folder.path());
    shooter.start("weston-screenshooter", {});
    if (!shooter.waitForFinished(kHangGuardMs) || shooter.exitCode() != 0) return {};
    const QStringList shots = QDir(folder.path()).entryList({"*.png"}, QDir::Files);
    return shots.isEmpty() ? QImage() : QImage(QDir(folder.path()).filePath(shots.front()));
}

// Where the X server has a window's top-left corner, in its pixels (at a
// fractional scale factor a logical position is rounded).
QPoint NativeTopLeft(const QWidget* w) {
    QProcess info;
    info.start("xwininfo", {"-id", QString::number(w->winId())});
    if (!info.waitForFinished(kHangGuardMs)) return {};
    const QString out = QString::fromLocal8Bit(info.readAllStandardOutput());
    const QRegularExpression x(R"(Absolute upper-left X:\s+(-?\d+))"), y(R"(Absolute upper-left Y:\s+(-?\d+))");
    return {x.match(out).captured(1).toInt(), y.match(out).captured(1).toInt()};
}

// The screen's pixels per logical pixel (QT_SCALE_FACTOR).
qreal Ratio() { return QGuiApplication::primaryScreen()->devicePixelRatio(); }
QPoint Device(QPoint logical) { return (QPointF(logical) * Ratio()).toPoint(); }

// The screen shows the ring where the window has it: a 48-pixel box (at
// 1x; its size in device pixels at any scale) whose ring pixels have the
// ring's colour, its edge traced in device pixels, and whose other pixels
// (the hole, the corners) and surroundings show the main window as it
// draws itself.
::testing::AssertionResult ScreenShowsTheRing(qt::MainWindow& w) {
    const QImage screen = ScreenShot().convertToFormat(QImage::Format_RGB32);
    if (screen.isNull()) return ::testing::AssertionFailure() << "no screenshot";
    const QRect box = RingOnScreen(screen);
    const qt::ReticleWindow* ring = w.Reticle();
    const QRegion shape = ring->DeviceShape(Ratio());
    if (box.size() != shape.boundingRect().size()) {
        return ::testing::AssertionFailure() << "the ring's colour covers " << box.width() << " x "
                                             << box.height() << " pixels";
    }
    // Where the window's top-left corner lies on the screen. A Wayland
    // client does not know it; on X11 it must be where the window is.
    QPoint corner = box.topLeft() - shape.boundingRect().topLeft();  // the ring's top-left corner
    QPoint origin = corner - Device(w.mapFromGlobal(ring->mapToGlobal(QPoint(0, 0))));
    if (!OnWayland()) {
        const QPoint put = NativeTopLeft(ring);
        if (corner != put) {
            return ::testing::AssertionFailure() << "the ring is not where the window put it: at " << box.x()
                                                 << "," << box.y() << ", not " << put.x() << "," << put.y();
        }
        origin = NativeTopLeft(&w);
    }
    const QImage drawn = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = box.top() - 6; y <= box.bottom() + 6; ++y) {
        for (int x = box.left() - 6; x <= box.right() + 6; ++x) {
            const QPoint p(x, y);
            const QColor shown = screen.pixelColor(p);
            if (shape.contains(p - corner)) {
                if (shown != kRingColour) return ::testing::AssertionFailure() << "a gap in the ring at " << x << "," << y;
            } else if (shown != drawn.pixelColor(p - origin)) {
                return ::testing::AssertionFailure()
                       << "the screen does not show the window at " << x - corner.x() << ","
                       << y - corner.y() << " of the ring's box";
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// A click of the first button as a player makes it: through the X server,
// or (Wayland, where the ring is part of the main window's surface) as
// the compositor hands it to the main window.
void ClickOnScreen(qt::MainWindow& w, QPoint global) {
    if (OnWayland()) {
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, w.mapFromGlobal(global));
        return;
    }
    ClickOnXServer(Device(global));
}

using Ring = WindowFixture;

TEST_F(Ring, IsAFortyEightPixelDiscWithATenPixelHole) {
    qt::ReticleWindow* ring = W().Reticle();
    EXPECT_EQ(ring->size(), QSize(48, 48));
    EXPECT_EQ(ring->parentWidget(), &W());  // owned: kept in front of the main window
    // A window of its own where the platform lets the program place one.
    EXPECT_EQ(ring->isWindow(), !OnWayland());
    if (ring->isWindow()) {
        EXPECT_TRUE(ring->windowFlags() & Qt::FramelessWindowHint);
    }
    EXPECT_EQ(ring->palette().color(QPalette::Window), kRingColour);
    const QRegion shape = ring->Shape();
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
    EXPECT_EQ(ring->mapToGlobal(QPoint(0, 0)), W().frameGeometry().topLeft() + QPoint(8, 52));
    EXPECT_TRUE(WaitUntil([&] { return RingOnScreen(ScreenShot()).isEmpty(); }))
        << "the screen shows the ring during the placement";

    StartBattle(LeftAlignedFleet(), StandingFleet());
    ASSERT_TRUE(WaitUntil([&] { return ring->isVisible(); }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ring, kHangGuardMs));

    const int aimed = 44;
    Exchange(9, aimed);
    const auto holeOnCell = [&](int index) {
        const QRect hole(ring->mapToGlobal(QPoint(19, 19)), QSize(10, 10));
        const QRect cell = CellOnScreen(W(), 0, index);
        return cell.contains(hole) && (hole.center() - cell.center()).manhattanLength() <= 2;
    };
    ASSERT_TRUE(WaitUntil([&] { return holeOnCell(aimed); }));

    // What the server shows: the ring's colour on the ring, the board
    // through the hole and around the disc.
    EXPECT_TRUE(WaitUntil([&] { return bool(ScreenShowsTheRing(W())); }))
        << ScreenShowsTheRing(W()).message();

    // A click in the hole reaches the aimed cell; one on the ring, over the
    // cell below it, does not reach that cell.
    const QPoint centre = ring->mapToGlobal(QPoint(24, 24));
    QSignalSpy released(W().Board(0), &qt::BoardWidget::released);
    const auto releases = [&](int cell) {
        return std::count_if(released.begin(), released.end(),
                             [cell](const QList<QVariant>& args) { return args.at(0).toInt() == cell; });
    };
    ClickOnScreen(W(), centre);
    ASSERT_TRUE(WaitUntil([&] { return releases(aimed) == 1; }));
    ClickOnScreen(W(), centre + QPoint(0, 16));
    ClickOnScreen(W(), centre);
    ASSERT_TRUE(WaitUntil([&] { return releases(aimed) == 2; }));
    EXPECT_EQ(releases(aimed + 10), 0);
    // The game went on undisturbed: still the human's turn.
    EXPECT_EQ(Text(layout::LabelId::TurnLine), "Player 1's Turn");

    // Where the main window goes, the ring follows its cell (a Wayland
    // client cannot move its window).
    if (OnWayland()) return;
    const QRect cellBefore = CellOnScreen(W(), 0, aimed);
    W().move(W().pos() + QPoint(40, 30));
    EXPECT_TRUE(WaitUntil([&] {
        return CellOnScreen(W(), 0, aimed) == cellBefore.translated(40, 30) && holeOnCell(aimed);
    }));
}

// On a screen so small that the window is drawn at its smallest scale the
// ring keeps its size in proportion to the cells (twice their pitch, as 48
// pixels are at full size), its edge traced in device pixels, its centre
// on the aimed cell and its hole letting clicks through to it.
using SmallestFitRing = WindowFixture;

TEST_F(SmallestFitRing, KeepsItsSizeInProportionToTheCellsAndItsHoleOnTheCell) {
    const int pitch = CellPitch(W());
    ASSERT_EQ(pitch, layout::kSmallestScale) << "the window is not drawn at its smallest scale";
    qt::ReticleWindow* ring = W().Reticle();
    const int size = layout::ScaledPixels(layout::kAimRingSize, layout::kSmallestScale);
    EXPECT_EQ(ring->size(), QSize(size, size));
    EXPECT_EQ(size, 2 * pitch);

    StartBattle(LeftAlignedFleet(), StandingFleet());
    ASSERT_TRUE(WaitUntil([&] { return ring->isVisible(); }));
    const int aimed = 44;
    Exchange(9, aimed);
    // Within half a pixel: a ring of an even size over a cell of an odd one.
    const auto offCentre = [&] {
        return QRectF(GlobalRect(ring)).center() - QRectF(CellOnScreen(W(), 0, aimed)).center();
    };
    ASSERT_TRUE(WaitUntil([&] { return std::abs(offCentre().x()) <= 0.5 && std::abs(offCentre().y()) <= 0.5; }))
        << "the ring's centre is " << offCentre().x() << ", " << offCentre().y() << " off the cell's";
    const QPoint centre = GlobalRect(ring).center();
    EXPECT_TRUE(WaitUntil([&] { return bool(ScreenShowsTheRing(W())); })) << ScreenShowsTheRing(W()).message();

    // The hole lets a click through to the aimed cell; the ring, over the
    // cell below, keeps one from that cell.
    const QPoint onRing(0, size / 3);
    ASSERT_FALSE(ring->Shape().contains(ring->rect().center()));
    ASSERT_TRUE(ring->Shape().contains(ring->rect().center() + onRing));
    ASSERT_TRUE(CellOnScreen(W(), 0, aimed + 10).contains(centre + onRing));
    QSignalSpy released(W().Board(0), &qt::BoardWidget::released);
    const auto releasedOn = [&](int index) {
        return std::count_if(released.begin(), released.end(), [&](const QList<QVariant>& r) { return r[0].toInt() == index; });
    };
    ClickOnScreen(W(), centre);
    ASSERT_TRUE(WaitUntil([&] { return releasedOn(aimed) == 1; }));
    ClickOnScreen(W(), centre + onRing);
    ClickOnScreen(W(), centre);
    ASSERT_TRUE(WaitUntil([&] { return releasedOn(aimed) == 2; }));
    EXPECT_EQ(releasedOn(aimed + 10), 0);
}

}  // namespace
}  // namespace vorlane::testing
