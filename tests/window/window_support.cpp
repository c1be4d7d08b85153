/*
 * Helpers for tests that drive the real game window. The fixture builds a shown window on a
 * scripted random source. Its methods click or key through cells, queue the computer's random
 * draws, and poll the event loop until the window reaches an expected state. Draws must be queued
 * before the action that consumes them, and in the order they are taken: per ship a cell then a
 * roll, per computer shot an interval then a cell. Picture checks compare cache keys of pictures
 * drawn at the widget's device pixel ratio. One picture table is loaded once and shared by every
 * test.
 */
#include "window/window_support.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace vorlane::testing {

MessageBoxCloser::MessageBoxCloser(std::function<void()> whileOpen)
    : whileOpen_(std::move(whileOpen)) {
    // The timer polls every 5 ms. A modal box runs its own event loop, which keeps delivering this
    // timer's ticks while the box is open.
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        // qobject_cast yields null both when no modal widget is up and when the modal widget is of
        // another kind, so a tick does nothing until a qt::MessageBox appears.
        auto* box = qobject_cast<qt::MessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        text = box->text();
        icon = box->icon();
        // whileOpen_ runs before accept, so it sees the game while the box is still open. Accept
        // then ends the box's loop, and the game's call that opened it returns.
        if (whileOpen_) whileOpen_();
        box->accept();
    });
    // The timer keeps running until timer_ is destroyed with the closer, so every box opened in
    // between is closed.
    timer_.start();
}

LanguageInstalled::LanguageInstalled(const QString& language) {
    // For "en" nothing is loaded or installed. The destructor's removal of translators that were
    // never installed then has no effect.
    if (language == "en") return;
    EXPECT_TRUE(game_.load(":/i18n/vorlane_" + language));
    EXPECT_TRUE(qt_.load("qtbase_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    // Both are installed after both loads. Qt searches translators in the reverse order of
    // installation, so qt_ is consulted before game_.
    QCoreApplication::installTranslator(&game_);
    QCoreApplication::installTranslator(&qt_);
}

LanguageInstalled::~LanguageInstalled() {
    // Removed in the reverse order of installation.
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&game_);
}

QString SourceFolder(const char* name) {
    // VORLANE_SOURCE_DIR is a string fixed at build time. For "Images" the result is that folder
    // followed by "/Images".
    return QString(VORLANE_SOURCE_DIR) + "/" + name;
}

QString SourceText(const char* name) {
    QFile f(SourceFolder(name));
    // A failed open records a failure but does not stop the test. readAll on the unopened file
    // then gives an empty text.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << name;
    return QString::fromUtf8(f.readAll());
}

const qt::PictureTable& TestPictures() {
    // A function-local static: it is loaded on the first call and returned by reference to every
    // later caller, so all tests share one table.
    static const qt::PictureTable table = [] {
        QString error;
        auto loaded = qt::PictureTable::Load(SourceFolder("Images"), error);
        if (!loaded) {
            ADD_FAILURE() << error.toStdString();
            // There is no table to return, so the process ends after the failure has been
            // recorded.
            std::abort();
        }
        return *loaded;
    }();
    return table;
}

QRect RingOnScreen(const QImage& screen) {
    QRect box;
    for (int y = 0; y < screen.height(); ++y) {
        // Each scan line is read as QRgb values, which is the pixel layout of Format_RGB32 that
        // the header requires.
        const auto* line = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
        for (int x = 0; x < screen.width(); ++x) {
            // The comparison with rgba() works because Format_RGB32 stores an alpha of 0xff and
            // kRingColour is opaque. Uniting one-pixel rects grows the box to the bounds of all
            // matches: pixels at (2,3) and (5,7) give QRect(2,3,4,5).
            if (line[x] == kRingColour.rgba()) box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

void ClickOnXServer(QPoint device) {
    // --sync makes xdotool wait until the pointer has arrived before clicking. QProcess::execute
    // blocks until the process exits and returns a nonzero code if it fails to start or crashes,
    // so either case fails the assert.
    const int rc = QProcess::execute("xdotool", {"mousemove", "--sync", QString::number(device.x()),
                                                 QString::number(device.y()), "click", "1"});
    // An ASSERT_ inside a void helper returns only from this function. Callers need
    // ASSERT_NO_FATAL_FAILURE to stop the test.
    ASSERT_EQ(rc, 0) << "xdotool failed";
}

bool WaitUntil(const std::function<bool()>& done, int timeoutMs) {
    // The deadline is set once, before the first check, so the time spent in done() counts toward
    // the total wait.
    const QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        // qWait processes events for 2 ms, so the window's timers and posted events run between
        // checks. done() is checked again before each expiry test, so a condition met during the
        // last wait still returns true.
        QTest::qWait(2);
    }
    return true;
}

void WindowFixture::SetUp() {
    // rnd is declared before window, so as a member it is destroyed after the window that draws
    // from it.
    window = std::make_unique<qt::MainWindow>(rnd, TestPictures(), FxFolder());
    window->show();
    // The test fails unless the window is exposed within the guard time, so later grabs and clicks
    // land on a laid-out window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), kHangGuardMs));
}

// Each test destroys its window before the next SetUp makes a fresh one.
void WindowFixture::TearDown() { window.reset(); }

QRect CellOnScreen(const qt::MainWindow& w, int board, int index) {
    const QRect cell = w.Board(board)->CellRect(index);
    // The cell rectangle is in board coordinates. Only its top-left corner is mapped to the
    // screen; the size is kept.
    return {w.Board(board)->mapToGlobal(cell.topLeft()), cell.size()};
}

// The x step between cells 0 and 1 of board 0. Cells 25 pixels wide, set one pixel closer than
// their size, give 24.
int CellPitch(const qt::MainWindow& w) { return w.Board(0)->CellRect(1).x() - w.Board(0)->CellRect(0).x(); }

QAccessibleInterface* CellAccessible(const qt::MainWindow& w, int board, int index) {
    // The board's accessible child at the cell's index.
    return QAccessible::queryAccessibleInterface(w.Board(board))->child(index);
}

void WindowFixture::Click(int board, int index) {
    // A press and release at the cell's centre, in board coordinates, sent straight to the board
    // widget.
    QTest::mouseClick(W().Board(board), Qt::LeftButton, {}, W().Board(board)->CellRect(index).center());
}

// The picture drawn for the label's size in device pixels: at 1x the 1x
// picture, on a HiDPI screen or a window fitted smaller another one.
bool WindowFixture::Shows(const QLabel* label, Picture p) const {
    // The requested size is the contents size times the ratio: a 257x257 label at ratio 2.0 asks
    // Drawn for 514x514. Equal cache keys mean the label holds that very pixmap.
    const qreal ratio = label->devicePixelRatioF();
    return label->pixmap().cacheKey() ==
           window->Pictures().Drawn(p, label->contentsRect().size() * ratio, ratio).cacheKey();
}

bool WindowFixture::CellShows(int board, int index, Picture p) const {
    // The same comparison for a single cell, with the cell's rectangle giving the size.
    const qt::BoardWidget* cells = window->Board(board);
    const qreal ratio = cells->devicePixelRatioF();
    return cells->CellPicture(index).cacheKey() ==
           window->Pictures().Drawn(p, cells->CellRect(index).size() * ratio, ratio).cacheKey();
}

QImage WindowFixture::CellImage(int board, int index) const {
    const QRect cell = window->Board(board)->CellRect(index);
    // One pixel is taken off each dimension, which its neighbour covers: a 25x25 cell grabs 24x24.
    return window->Board(board)->grab(QRect(cell.topLeft(), cell.size() - QSize(1, 1))).toImage();
}

void WindowFixture::SelectLevel(int n) {
    // A real mouse click on the radio button, so the window receives its signals from the button
    // itself.
    QTest::mouseClick(W().LevelButton(n), Qt::LeftButton);
}

void WindowFixture::Menu(const char* name) {
    // The action is looked up by object name among the window's descendants. A missing action
    // fails the test, and the name is reported.
    QAction* action = W().findChild<QAction*>(name);
    ASSERT_NE(action, nullptr) << name;
    action->trigger();
}

void WindowFixture::PlaceFleetByClicks(const FleetPlan& plan) {
    for (const ShipPlacement& p : plan) {
        // Two clicks per ship: the anchor, then the neighbouring cell in the ship's heading.
        Click(0, p.anchor);
        Click(0, GameDriver::Toward(p.anchor, p.heading));
    }
}

namespace {
// Maps a heading to the roll scripted for it. A value outside the four cases falls back to 1, the
// same roll as Right.
int RollFor(Heading heading) {
    switch (heading) {
        case Heading::Right: return 1;
        case Heading::Left: return 251;
        case Heading::Down: return 501;
        case Heading::Up: return 751;
    }
    return 1;
}
}  // namespace

void ScriptFleet(ScriptedRandom& rnd, const FleetPlan& plan) {
    for (const ShipPlacement& p : plan) {
        // For each ship, one cell draw followed by one roll draw, queued in fleet order.
        rnd.PushCell(p.anchor);
        rnd.PushRoll(RollFor(p.heading));
    }
}

void WindowFixture::ScriptComputerShot(int index) {
    rnd.PushBelow(0, 10);  // the attack timer's next interval
    // The cell draw comes after the interval draw.
    rnd.PushCell(index);
}

void WindowFixture::StartBattle(const FleetPlan& human, const FleetPlan& computer) {
    // Level 1 is "Very Easy", the level that ScriptComputerShot's draws are written for.
    SelectLevel(1);
    // Queued before the human's placement, whose last click hands the turn to the computer's
    // placement timer.
    ScriptComputerFleet(computer);
    PlaceFleetByClicks(human);
    ASSERT_TRUE(WaitUntil([&] { return Caption(G(), layout::LabelId::PromptLine) == "Battle!"; }));
    // Every scripted draw must have been used. A wrong number of placement draws fails here
    // instead of in a later shot.
    ASSERT_TRUE(rnd.Drained());
}

void WindowFixture::Exchange(int humanCell, int reply) {
    // Queued before the click, because the human's shot hands the turn to the computer.
    ScriptComputerShot(reply);
    Click(1, humanCell);
    // The wait's fatal failure ends Exchange too, and the reply cell is added to the message.
    ASSERT_NO_FATAL_FAILURE(WaitForTheComputersShot()) << "at " << reply;
}

void WindowFixture::WaitForTheComputersShot() {
    // An empty queue means the shot cell has been drawn. A stopped attack timer means no further
    // computer shot is pending.
    ASSERT_TRUE(WaitUntil([&] { return rnd.Drained() && !W().TimerWidget(TimerId::ComputerAttack)->isActive(); }))
        << "the computer did not fire back";
}

void WindowFixture::Press(int key, Qt::KeyboardModifiers modifiers) {
    // Sent to the window handle rather than to a widget, so Qt routes the key to the focus widget
    // or a shortcut.
    QTest::keyClick(W().windowHandle(), static_cast<Qt::Key>(key), modifiers);
}

QWidget* WindowFixture::Focused() const { return QApplication::focusWidget(); }

std::pair<int, int> WindowFixture::FocusedCell() const {
    for (int board = 0; board < 2; ++board) {
        // A board holds the focus as one widget; the cell within it comes from its FocusCell.
        if (Focused() == window->Board(board)) return {board, window->Board(board)->FocusCell()};
    }
    return {-1, -1};
}

void WindowFixture::TabTo(int board) {
    // At most 12 presses, so a focus chain that never reaches the board ends instead of looping.
    for (int tab = 0; tab < 12 && FocusedCell().first != board; ++tab) Press(Qt::Key_Tab);
    ASSERT_EQ(FocusedCell().first, board) << "Tab does not reach board " << board;
}

void WindowFixture::KeysTo(int index) {
    const auto [board, from] = FocusedCell();
    ASSERT_GE(board, 0) << "no cell has the focus";
    // Home first when the target lies in the left half of its row.
    int at = from;
    // Example from 37 to 52: 52 % 10 is 2 and 37 % 10 is 7, so Home takes the focus to 30, Down
    // twice to 50, then Right twice to 52.
    if (index % 10 < 5 && at % 10 != 0) {
        Press(Qt::Key_Home);
        at -= at % 10;
    }
    // at tracks where the keys should have put the focus, assuming rows of 10. The final assert
    // compares it with the real focus.
    for (; at / 10 < index / 10; at += 10) Press(Qt::Key_Down);
    for (; at / 10 > index / 10; at -= 10) Press(Qt::Key_Up);
    for (; at < index; ++at) Press(Qt::Key_Right);
    for (; at > index; --at) Press(Qt::Key_Left);
    ASSERT_EQ(FocusedCell(), std::make_pair(board, index));
}

void WindowFixture::PlaceFleetByKeys(const FleetPlan& plan) {
    for (const ShipPlacement& p : plan) {
        ASSERT_NO_FATAL_FAILURE(KeysTo(p.anchor));
        // Space confirms the anchor and Return confirms the neighbour, so both keys are exercised.
        Press(Qt::Key_Space);
        ASSERT_NO_FATAL_FAILURE(KeysTo(GameDriver::Toward(p.anchor, p.heading)));
        Press(Qt::Key_Return);
    }
}

FleetPlan StandingFleet() {
    // Anchors 0 to 8 in steps of 2 on row 0, all heading down, so each pair of neighbouring ships
    // has one empty column between them.
    return {{{0, Heading::Down}, {2, Heading::Down}, {4, Heading::Down}, {6, Heading::Down},
             {8, Heading::Down}}};
}

std::vector<int> ShipCells(const FleetPlan& plan) {
    // One entry per ship cell, in fleet order. The plan must hold kShipCount placements.
    std::vector<int> cells;
    for (int s = 0; s < kShipCount; ++s) {
        const ShipPlacement& p = plan[s];
        // step is the index difference between the anchor and its neighbour. A step of 10 from
        // anchor 2 over a length of 3 gives cells 2, 12 and 22.
        const int step = GameDriver::Toward(p.anchor, p.heading) - p.anchor;
        for (int k = 0; k < kFleet[s].length; ++k) cells.push_back(p.anchor + k * step);
    }
    return cells;
}

}  // namespace vorlane::testing
