// The window on a desktop: under openbox, a real window manager, on a
// private X server (scripts/with_openbox.sh in scripts/run_on_xvfb.sh), as
// taskbars, pagers and the player meet it. The ring is no entry of the
// desktop's lists and goes away with the window; the window offers large
// icons; on a small screen the whole window, frame included, lies on the
// screen with its cells a whole number of device pixels apart and a real
// click reaches the computer's last cell; a screen too small for it gets
// it at its smallest readable size; every box the game opens lies on the
// screen's available area with its button in reach; a start on a Wayland
// session without the Wayland plugin says nothing.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include "window/game_texts.h"
#include "window/help_boxes.h"
#include "window/window_support.h"

namespace vorlane::testing {
namespace {

// What a tool writes on standard output; the test fails if it does not
// end with status 0.
QString Tool(const QString& program, const QStringList& args) {
    QProcess run;
    run.start(program, args);
    if (!run.waitForFinished(kHangGuardMs) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " " << args.join(' ').toStdString() << ": "
                      << run.readAllStandardError().toStdString();
    }
    return QString::fromLocal8Bit(run.readAllStandardOutput());
}

QString Id(const QWidget* w) { return QString::number(w->winId()); }

QString Property(const QWidget* w, const char* name) {
    return Tool("xprop", {"-len", "100000000", "-id", Id(w), name});
}

bool OutOfTheLists(const QWidget* w) {
    const QString states = Property(w, "_NET_WM_STATE");
    return states.contains("_NET_WM_STATE_SKIP_TASKBAR") && states.contains("_NET_WM_STATE_SKIP_PAGER");
}

// Whether the X server shows any pixel of the ring's colour.
bool ScreenShowsARing() {
    return !RingOnScreen(QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32))
                .isEmpty();
}

using Desktop = WindowFixture;

TEST_F(Desktop, TheRingIsNoEntryOfTheListsTakesNoFocusAndGoesAwayWithTheWindow) {
    qt::ReticleWindow* ring = W().Reticle();
    StartBattle(LeftAlignedFleet(), StandingFleet());
    ASSERT_TRUE(WaitUntil([&] { return ring->isVisible() && ScreenShowsARing(); }));
    EXPECT_TRUE(WaitUntil([&] { return OutOfTheLists(ring); })) << Property(ring, "_NET_WM_STATE").toStdString();
    EXPECT_FALSE(OutOfTheLists(&W())) << "the main window is a taskbar entry";
    // The window manager gave the focus to the main window and the ring did
    // not take it.
    const QString active = QString("window id # 0x%1").arg(W().winId(), 0, 16);
    EXPECT_TRUE(WaitUntil([&] { return Tool("xprop", {"-root", "_NET_ACTIVE_WINDOW"}).contains(active); }))
        << Tool("xprop", {"-root", "_NET_ACTIVE_WINDOW"}).toStdString();

    // What a player, a taskbar or a pager does with the window, and undoes.
    const QString id = Id(&W());
    const struct {
        const char* what;
        QStringList away, back;
    } moves[] = {
        {"minimized", {"xdotool", "windowminimize", id}, {"xdotool", "windowactivate", id}},
        {"shaded", {"wmctrl", "-i", "-r", id, "-b", "add,shaded"}, {"wmctrl", "-i", "-r", id, "-b", "remove,shaded"}},
        {"moved to another workspace", {"xdotool", "set_desktop_for_window", id, "1"},
         {"xdotool", "set_desktop_for_window", id, "0"}},
        {"left on its workspace", {"xdotool", "set_desktop", "1"}, {"xdotool", "set_desktop", "0"}},
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(m.what);
        Tool(m.away.front(), m.away.mid(1));
        EXPECT_TRUE(WaitUntil([&] { return !ring->isVisible() && !ScreenShowsARing(); }))
            << "the ring stays on the screen";
        Tool(m.back.front(), m.back.mid(1));
        EXPECT_TRUE(WaitUntil([&] { return ring->isVisible() && ScreenShowsARing(); }))
            << "the ring does not come back";
        EXPECT_TRUE(WaitUntil([&] { return OutOfTheLists(ring); })) << Property(ring, "_NET_WM_STATE").toStdString();
    }
    // Still where the game put it: the hole on the aimed cell.
    Exchange(9, 44);
    EXPECT_TRUE(WaitUntil([&] {
        const QRect cell = CellOnScreen(W(), 0, 44);
        return cell.contains(ring->mapToGlobal(QPoint(24, 24)));
    }));
}

// The screen changes size under the running game (a monitor or resolution
// changed): the window is fitted again, and the ring stays on the cell it
// marks, at the size of the cells, also when the window keeps its place on
// the screen and only its size changes.
TEST_F(Desktop, TheRingStaysOnItsCellWhenTheScreenChangesSize) {
    const auto setScreen = [](int width, int height) {
        const int rc = QProcess::execute("/usr/bin/python3", {SourceFolder("tests/window/set_screen_size.py"),
                                                              QString::number(width), QString::number(height)});
        ASSERT_EQ(rc, 0) << "cannot make the screen " << width << " x " << height;
    };
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    StartBattle(LeftAlignedFleet(), StandingFleet());
    const int aimed = 44;
    Exchange(9, aimed);
    qt::ReticleWindow* ring = W().Reticle();
    const auto pitch = [&] { return CellPitch(W()); };
    // Twice the pitch across, as at full size (48 pixels over a pitch of
    // 24), and centred on the cell within half a pixel (a ring of an even
    // size over a cell of an odd one).
    const auto onItsCell = [&] {
        const QPointF off = QRectF(ring->mapToGlobal(QPoint(0, 0)), QSizeF(ring->size())).center() -
                            QRectF(CellOnScreen(W(), 0, aimed)).center();
        return ring->isVisible() && ring->width() == 2 * pitch() && ring->height() == ring->width() &&
               std::abs(off.x()) <= 0.5 && std::abs(off.y()) <= 0.5;
    };
    ASSERT_TRUE(WaitUntil(onItsCell));
    // In the top-left corner the window keeps its place on every screen.
    W().move(0, 0);
    ASSERT_TRUE(WaitUntil([&] { return W().frameGeometry().topLeft() == QPoint(0, 0) && onItsCell(); }));

    const struct {
        int width, height;
        bool fullSize;
    } screens[] = {{640, 480, false}, {screen.width(), screen.height(), true}, {1024, 600, false},
                   {screen.width(), screen.height(), true}};
    for (const auto& to : screens) {
        SCOPED_TRACE(std::to_string(to.width) + " x " + std::to_string(to.height));
        const int before = pitch();
        setScreen(to.width, to.height);
        EXPECT_TRUE(WaitUntil([&] { return (pitch() == layout::kFullScale) == to.fullSize && pitch() != before; }))
            << "the window is not fitted again: a pitch of " << pitch();
        EXPECT_EQ(W().frameGeometry().topLeft(), QPoint(0, 0)) << "the window did not keep its place";
        EXPECT_TRUE(WaitUntil(onItsCell)) << "the ring is " << ring->width() << " pixels across at "
                                          << ring->mapToGlobal(QPoint(0, 0)).x() << ","
                                          << ring->mapToGlobal(QPoint(0, 0)).y() << " over a pitch of " << pitch();
    }
}

// Docks and task switchers pick the size they show from _NET_WM_ICON.
TEST_F(Desktop, TheWindowOffersIconsFrom16To256Pixels) {
    // The icon comes once the window has been drawn.
    QString icons;
    WaitUntil([&] { return (icons = Property(&W(), "_NET_WM_ICON")).contains("Icon ("); });
    const QRegularExpression size(R"(Icon \((\d+) x (\d+)\))");
    QList<int> sizes;
    for (const QRegularExpressionMatch& m : size.globalMatch(icons)) {
        EXPECT_EQ(m.captured(1), m.captured(2));
        sizes << m.captured(1).toInt();
    }
    ASSERT_FALSE(sizes.isEmpty()) << icons.left(200).toStdString();
    EXPECT_EQ(*std::min_element(sizes.begin(), sizes.end()), 16);
    EXPECT_EQ(*std::max_element(sizes.begin(), sizes.end()), 256);
    EXPECT_TRUE(sizes.contains(64));
}

// The screen's size and scale factor are those of the test's X server and
// QT_SCALE_FACTOR.
using SmallScreen = WindowFixture;

TEST_F(SmallScreen, TheWholeWindowLiesOnTheScreenAndAClickReachesJ1) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    // Framed by the window manager, and fitted to the screen with its frame.
    ASSERT_TRUE(WaitUntil([&] {
        return W().frameGeometry() != W().geometry() && area.contains(W().frameGeometry());
    })) << "frame " << W().frameGeometry().x() << "," << W().frameGeometry().y() << " "
        << W().frameGeometry().width() << " x " << W().frameGeometry().height() << " on "
        << area.width() << " x " << area.height();
    std::printf("screen %d x %d at scale %.2f: the window %d x %d (cells %d apart), its frame %d x %d at %d,%d\n",
                screen->geometry().width(), screen->geometry().height(), screen->devicePixelRatio(),
                W().width(), W().height(), CellPitch(W()),
                W().frameGeometry().width(), W().frameGeometry().height(), W().frameGeometry().x(),
                W().frameGeometry().y());

    // The cells of a board are alike and evenly set, a whole number of the
    // screen's own pixels apart.
    for (int board = 0; board < 2; ++board) {
        const QRect first = W().Board(board)->CellRect(0);
        const int pitch = W().Board(board)->CellRect(1).x() - first.x();
        const double devicePitch = pitch * screen->devicePixelRatio();
        EXPECT_EQ(devicePitch, std::round(devicePitch)) << "pitch " << pitch << " at " << screen->devicePixelRatio();
        for (int i = 0; i < kCells; ++i) {
            const QRect cell = W().Board(board)->CellRect(i);
            EXPECT_EQ(cell.size(), first.size()) << board << "," << i;
            EXPECT_EQ(cell.topLeft(), first.topLeft() + QPoint(pitch * (i % 10), pitch * (i / 10))) << board << "," << i;
        }
    }

    StartBattle(LeftAlignedFleet(), StandingFleet());
    // J1 is the bottom-right cell of the computer's board; the click goes to
    // its centre in the screen's own pixels, through the X server.
    const QPoint centre = CellOnScreen(W(), 1, 99).center();
    const QPoint pixel = (QPointF(centre) * screen->devicePixelRatio()).toPoint();
    ASSERT_TRUE(screen->geometry().contains(centre));
    ClickOnXServer(pixel);
    EXPECT_TRUE(WaitUntil([&] { return CellShows(1, 99, Picture::FGMiss); })) << "the shot did not reach J1";
    EXPECT_TRUE(W().MoveLog()->toPlainText().contains("J1")) << W().MoveLog()->toPlainText().toStdString();
}

// A screen too small for the window at the smallest scale at which its
// text stays readable gets the window at that scale, from the area's top
// edge (and across it, where it is wide enough): the window manager lets
// the player move it.
TEST_F(SmallScreen, ATooSmallScreenGetsTheSmallestReadableWindowFromTheAreasTop) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_TRUE(WaitUntil([&] {
        const QRect frame = W().frameGeometry();
        return frame != W().geometry() && frame.top() == area.top() && frame.left() >= area.left() &&
               frame.right() <= area.right();
    })) << "frame at " << W().frameGeometry().x() << "," << W().frameGeometry().y();
    EXPECT_EQ(CellPitch(W()), layout::kSmallestScale);
    for (const QWidget* w : W().findChildren<QWidget*>()) {
        if (!w->isVisible() || qobject_cast<const qt::BoardWidget*>(w) != nullptr) continue;
        const QFontInfo shown(w->font());
        EXPECT_GE(shown.pixelSize(), layout::kSmallestTextPixels) << w->objectName().toStdString();
    }
}

// The boxes the game opens, in every language: each lies on the screen's
// available area, frame included, with its OK button inside it, and a text
// taller than the area has room for scrolls (only such a text).
using SmallScreenBoxes = WindowFixture;

TEST_F(SmallScreenBoxes, EveryBoxLiesOnTheAreaWithItsButtonInside) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    for (const QString language : {"en", "de", "fr", "es", "ru"}) {
        const LanguageInstalled installed(language);
        const struct {
            const char* name;
            std::function<void()> open;
        } boxes[] = {
            {"howToPlay", [&] { qt::ShowHowToPlay(&W()); }},
            {"aboutVorlane", [&] { qt::ShowAbout(&W()); }},
            {"messageBox",
             [&] {
                 qt::ShowMessageBox(&W(), "messageBox", QMessageBox::Critical, "Vorlane",
                                    qt::Shown(TextId::LevelIncorrect));
             }},
        };
        for (const auto& b : boxes) {
            SCOPED_TRACE(language.toStdString() + " " + b.name);
            bool looked = false;
            MessageBoxCloser closer([&] {
                auto* box = qobject_cast<qt::MessageBox*>(QApplication::activeModalWidget());
                EXPECT_EQ(box->objectName(), b.name);
                // Framed by the window manager, and fitted to its frame.
                EXPECT_TRUE(WaitUntil([&] {
                    const QWindow* handle = box->windowHandle();
                    return handle != nullptr && handle->isExposed() && box->frameGeometry().height() > box->height() &&
                           area.contains(box->frameGeometry());
                })) << "frame " << box->frameGeometry().width() << " x " << box->frameGeometry().height() << " at "
                    << box->frameGeometry().x() << "," << box->frameGeometry().y() << " on " << area.width()
                    << " x " << area.height();
                const QPushButton* ok = box->Buttons()->button(QDialogButtonBox::Ok);
                EXPECT_TRUE(ok->isVisible());
                EXPECT_TRUE(area.contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size())));
                // The text scrolls where it is taller than the room, and only
                // there: a box shorter than the area shows it whole.
                const QScrollArea* text = box->TextArea();
                // (Once the scroll area has laid itself out for the box's size.)
                EXPECT_TRUE(WaitUntil([&] {
                    return text->verticalScrollBar()->isVisible() ==
                           (text->widget()->height() > text->viewport()->height());
                }));
                const bool fillsTheArea = box->frameGeometry().height() == area.height();
                // (A box that fills the area may just hold its text whole.)
                EXPECT_TRUE(!text->verticalScrollBar()->isVisible() || fillsTheArea)
                    << "a box shorter than the area scrolls: text " << text->widget()->width() << " x " << text->widget()->height() << " in "
                    << text->viewport()->width() << " x " << text->viewport()->height();
                if (!fillsTheArea) {
                    EXPECT_LE(text->widget()->height(), text->viewport()->height());
                }
                std::printf("%s %s: %d x %d on %d x %d\n", language.toUtf8().constData(), b.name,
                            box->frameGeometry().width(), box->frameGeometry().height(), area.width(),
                            area.height());
                looked = true;
            });
            b.open();
            EXPECT_TRUE(looked);
        }
    }
}

// A copy of the program in `home` whose qt.conf offers only the platform
// plugins named (and every other kind of plugin): a system without the
// others.
QString ProgramWithPlatforms(const QTemporaryDir& home, const QStringList& platforms) {
    const QDir dir(home.path());
    const QString program = dir.filePath("vorlane");
    EXPECT_TRUE(QFile::copy(VORLANE_PROGRAM, program));
    for (const char* data : {"Images", "FX"}) EXPECT_TRUE(QFile::link(SourceFolder(data), dir.filePath(data)));
    const QDir plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath));
    EXPECT_TRUE(dir.mkpath("plugins/platforms"));
    for (const QString& kind : plugins.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (kind == "platforms") continue;
        EXPECT_TRUE(QFile::link(plugins.filePath(kind), dir.filePath("plugins/" + kind)));
    }
    for (const QString& platform : platforms) {
        EXPECT_TRUE(QFile::link(plugins.filePath("platforms/" + platform), dir.filePath("plugins/platforms/" + platform)));
    }
    QFile conf(dir.filePath("qt.conf"));
    EXPECT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write("[Paths]\nPlugins=" + QFile::encodeName(dir.filePath("plugins")) + "\n");
    return program;
}

// On a Wayland session Qt tries Wayland first; without the Wayland plugin
// it goes on to X11, which is a normal start: nothing on the console. A
// copy of the program without the plugin stands for a system without
// qt6-wayland.
TEST(QuietStart, AWaylandSessionWithoutTheWaylandPluginFallsBackToX11Quietly) {
    QTemporaryDir home, runtime;
    ASSERT_TRUE(home.isValid() && runtime.isValid());
    ASSERT_TRUE(QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString program = ProgramWithPlatforms(home, {"libqxcb.so"});

    QProcess run;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.remove("QT_QPA_PLATFORM");
    e.insert("XDG_SESSION_TYPE", "wayland");
    e.insert("WAYLAND_DISPLAY", "wayland-0");
    e.insert("XDG_RUNTIME_DIR", runtime.path());
    e.insert("SDL_AUDIODRIVER", "dummy");
    run.setProcessEnvironment(e);
    run.start(program, {});
    ASSERT_TRUE(run.waitForStarted());
    // Its window appears on the X server.
    QProcess search;
    search.start("xdotool", {"search", "--sync", "--onlyvisible", "--pid", QString::number(run.processId())});
    EXPECT_TRUE(search.waitForFinished(kHangGuardMs) && search.exitCode() == 0) << "no window";
    run.terminate();
    ASSERT_TRUE(run.waitForFinished(kHangGuardMs));
    EXPECT_EQ(QString::fromLocal8Bit(run.readAllStandardError()), "");
}

// An X server that answers, and a program that cannot start its window
// system on it (here: without the X11 plugin, as on a system that lacks
// it; memory or open files that run out are told the same way): the one
// line names the display, says it could not be used, and why; it does not
// say that no display could be opened.
TEST(ReachableDisplay, ADisplayThatAnswersButCannotBeUsedIsNotCalledMissing) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString program = ProgramWithPlatforms(home, {"libqoffscreen.so"});
    QProcess run;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("QT_QPA_PLATFORM", "xcb");
    e.insert("SDL_AUDIODRIVER", "dummy");
    run.setProcessEnvironment(e);
    run.start(program, {});
    ASSERT_TRUE(run.waitForFinished(kHangGuardMs)) << "the program did not end";
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.exitCode(), 2);
    const QString error = QString::fromLocal8Bit(run.readAllStandardError());
    EXPECT_EQ(error.count('\n'), 1) << error.toStdString();
    EXPECT_TRUE(error.startsWith("vorlane: cannot start the window system on the display " + qEnvironmentVariable("DISPLAY") +
                                 ": "))
        << error.toStdString();
    EXPECT_TRUE(error.contains("\"xcb\"")) << error.toStdString();
}

}  // namespace
}  // namespace vorlane::testing
