// Support for the tests of the real window: the pictures, a window started
// with scripted randomness, clicks on its cells and waiting for its timers.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include <QAccessible>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <QTranslator>

#include "support/game_fixture.h"
#include "support/placement_expectations.h"
#include "view/texts.h"
#include "window/board_widget.h"
#include "window/main_window.h"
#include "window/reticle_window.h"
#include "window/message_box.h"

// Test failures show a QString as its text, points and sizes as numbers.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QPoint& p, std::ostream* os) { *os << "(" << p.x() << ", " << p.y() << ")"; }
inline void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << " x " << s.height(); }

namespace vorlane::testing {

// The game's pictures, read once from the source tree's Images folder.
const qt::PictureTable& TestPictures();
QString SourceFolder(const char* name);  // "Images", "FX"
// A file of the source tree as text ("README.md"); the test fails if it
// cannot be read.
QString SourceText(const char* name);

// How long a test waits for an event before it gives up: only a guard
// against a hang, far beyond any normal wait, also on a loaded machine.
inline constexpr int kHangGuardMs = 60000;

// The aiming ring's colour, and the box around the pixels of that colour
// on a screenshot in QImage::Format_RGB32 (empty when there are none).
inline const QColor kRingColour(128, 255, 128);
QRect RingOnScreen(const QImage& screen);

// A click of the first button through the X server (xdotool) at a point
// of the screen in its own pixels.
void ClickOnXServer(QPoint device);

// A board cell's place on the screen, in pixels.
QRect CellOnScreen(const qt::MainWindow& w, int board, int index);
// The distance from one cell to the next, in the window's pixels.
int CellPitch(const qt::MainWindow& w);
// How assistive technology sees a board cell.
QAccessibleInterface* CellAccessible(const qt::MainWindow& w, int board, int index);

// Runs the event loop until `done` holds; false if it did not within
// `timeoutMs`. The window's own timers tick meanwhile.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = kHangGuardMs);

// While it lives, closes each modal box the game opens (qt::MessageBox), after
// noting its text and icon and running `whileOpen` (boxes are modal: a test can
// only look at them from inside their own event loop).
class MessageBoxCloser {
public:
    explicit MessageBoxCloser(std::function<void()> whileOpen = {});
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;

private:
    QTimer timer_;
    std::function<void()> whileOpen_;
};

// While it lives, the game's and Qt's translations into `language` ("de")
// are installed (none for "en").
class LanguageInstalled {
public:
    explicit LanguageInstalled(const QString& language);
    ~LanguageInstalled();

private:
    QTranslator game_, qt_;
};

// Scripts the draws of the computer's placement of a plan on `rnd`.
void ScriptFleet(ScriptedRandom& rnd, const FleetPlan& plan);

// A window started on a scripted random source ("Normal" selected, as
// start-up leaves it), shown on the current platform.
class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override;
    // Where the window reads its sounds.
    virtual QString FxFolder() const { return SourceFolder("FX"); }
    void TearDown() override;

    qt::MainWindow& W() { return *window; }
    GameState& G() { return window->Game(); }

    QLabel* L(layout::LabelId id) { return window->LabelWidget(id); }
    QString Text(layout::LabelId id) { return L(id)->text(); }
    QColor Back(layout::LabelId id) { return L(id)->palette().color(QPalette::Window); }
    QColor Fore(layout::LabelId id) { return L(id)->palette().color(QPalette::WindowText); }

    // A release of the left button over a cell, pressed on the same cell.
    void Click(int board, int index);
    // Whether a ship picture, a board background or a cell shows a picture.
    bool Shows(const QLabel* label, Picture p) const;
    bool CellShows(int board, int index, Picture p) const;
    // A cell as its board shows it: the part no neighbour covers (cells
    // are set one pixel closer than their size).
    QImage CellImage(int board, int index) const;

    void SelectLevel(int n);  // a click on level button n
    void Menu(const char* name);   // the object name of a menu command: newGameAction, printGridAction ...

    // The human's fleet placed by clicks, anchor then the neighbour cell.
    void PlaceFleetByClicks(const FleetPlan& plan);
    // Scripts the computer's placement draws for a plan.
    void ScriptComputerFleet(const FleetPlan& plan) { ScriptFleet(rnd, plan); }
    // Scripts the computer's next shot (at "Very Easy").
    void ScriptComputerShot(int index);
    // Places both fleets at "Very Easy" and waits for the battle.
    void StartBattle(const FleetPlan& human, const FleetPlan& computer);
    // Waits until the computer has fired back (its scripted shot drawn and
    // its attack timer stopped).
    void WaitForTheComputersShot();

    // A key pressed and released on the keyboard: the window system hands
    // it to the window, which passes it to its focus widget or shortcuts.
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The widget holding the keyboard focus.
    QWidget* Focused() const;
    // The cell holding the keyboard focus as (board, index); (-1, -1) when
    // no cell holds it.
    std::pair<int, int> FocusedCell() const;
    // Tab until a cell of `board` holds the focus.
    void TabTo(int board);
    // Arrow keys (and Home, End) from the focused cell to `index` of the
    // same board.
    void KeysTo(int index);
    // The human's fleet placed with the keyboard only: to each anchor and
    // its neighbour with the arrow keys, Space or Enter on each.
    void PlaceFleetByKeys(const FleetPlan& plan);
    // The human fires at a board-2 cell (whose shot hands the turn over)
    // and waits until the computer has fired back at `reply`.
    void Exchange(int humanCell, int reply);

    ScriptedRandom rnd{7};
    std::unique_ptr<qt::MainWindow> window;
};

// Five ships running down from the top line in columns 0, 2, 4, 6, 8.
FleetPlan StandingFleet();
// The cells of a plan's ships, in fleet order.
std::vector<int> ShipCells(const FleetPlan& plan);

}  // namespace vorlane::testing
