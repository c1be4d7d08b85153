// The real window on the offscreen platform, driven by clicks on its cells,
// its option buttons and its menu.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>

#include "window/window_surface.h"
#include "window/window_support.h"

namespace vorlane::testing {
namespace {

using layout::LabelId;
using qt::MainWindow;

// Where a widget stands in the client area, in pixels.
QRect ClientRect(MainWindow& w, const QWidget* widget) {
    // mapTo the central widget gives the widget's top-left corner in client-area pixels; the size
    // is the widget's own.
    return {widget->mapTo(w.centralWidget(), QPoint(0, 0)), widget->size()};
}

QWidget* Named(MainWindow& w, const char* name) {
    // A missing widget is recorded as a failure but null is still returned, so callers check it
    // before use.
    QWidget* widget = w.findChild<QWidget*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// Where a board cell stands in the client area, in pixels.
QRect ClientRect(MainWindow& w, int board, int index) {
    const QRect cell = w.Board(board)->CellRect(index);
    // Only the corner is mapped, through the board's offset. Cell 0 of board 0 lands at (64, 80),
    // as ControlsStandAtTheirPlaces expects.
    return {w.Board(board)->mapTo(w.centralWidget(), cell.topLeft()), cell.size()};
}

// ---------------------------------------------------------------- layout

using WindowLayout = WindowFixture;

TEST_F(WindowLayout, FixedClientAreaBelowTheMenuWithACloseButtonOnly) {
    EXPECT_EQ(W().windowTitle(), "Vorlane");
    // A fixed client area. Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(W().centralWidget()->size(), QSize(665, 673));
    EXPECT_EQ(W().minimumSize(), W().maximumSize());
    // The central widget starts at or below the menu bar's height, so the menu covers none of the
    // client area.
    EXPECT_GE(W().centralWidget()->y(), W().menuBar()->height());
    const Qt::WindowFlags flags = W().windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);

    // The built-in pictures: the background unscaled from the top-left
    // corner, the icon from 16 to 256 pixels.
    const QImage background(":/background.jpg");
    // 1024x768 covers the 665x673 client area, so every sampled point lies inside the picture.
    ASSERT_EQ(background.size(), QSize(1024, 768));
    const QImage client = W().centralWidget()->grab().toImage();
    // Points near the top-left, the bottom-right and the middle must match the picture pixel for
    // pixel; a scaled or shifted background would differ there.
    for (const QPoint p : {QPoint(3, 3), QPoint(660, 668), QPoint(330, 340)}) {
        EXPECT_EQ(client.pixelColor(p), background.pixelColor(p)) << p.x() << "," << p.y();
    }
    // Waited for rather than read at once, so an icon set after the window is shown still counts.
    ASSERT_TRUE(WaitUntil([&] { return !W().windowIcon().isNull(); })) << "the window has no icon";
    // The sizes are compared as a list, so their order is checked as well.
    EXPECT_EQ(W().windowIcon().availableSizes(),
              QList<QSize>({QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64), QSize(128, 128),
                            QSize(256, 256)}));

    QStringList entries;
    // Menu texts are compared with their & mnemonic markers.
    for (QAction* a : W().menuBar()->actions()) entries << a->text();
    EXPECT_EQ(entries, QStringList({"&File", "&Clean Print", "&Print Grid", "&New Game", "&Help"}));
    QStringList fileItems;
    for (QAction* a : W().menuBar()->actions().front()->menu()->actions()) fileItems << a->text();
    // The empty entries are separators, whose text is empty.
    EXPECT_EQ(fileItems, QStringList({"Place My &Fleet", "Show &Odds", "", "&Sound", "", "E&xit"}));
}

TEST_F(WindowLayout, ControlsStandAtTheirPlaces) {
    const struct {
        const char* name;
        QRect rect;  // pixels in the client area
    } cases[] = {
        {"playerBoardBackground", {56, 72, 257, 257}},          {"computerBoardBackground", {352, 400, 257, 257}},
        {"playerHeader", {56, 24, 257, 41}},       {"computerHeader", {352, 352, 257, 41}},
        {"title", {328, 24, 281, 41}},           {"promptLine", {328, 96, 281, 41}},
        {"playerName", {328, 136, 137, 33}},          {"computerName", {472, 136, 137, 33}},
        {"computerMarker", {472, 168, 137, 33}},      {"playerLosses", {328, 216, 137, 17}},
        {"playerCarrier", {328, 232, 137, 17}},   {"computerPatrolBoat", {472, 296, 137, 17}},
        {"playerMoves", {328, 312, 137, 17}},   {"computerMoves", {472, 312, 137, 17}},
        {"optionsFrame", {56, 352, 281, 305}},       {"levelsFrame", {64, 368, 265, 281}},
        {"levelButton1", {72, 392, 81, 25}},          {"levelButton6", {72, 512, 81, 25}},
        {"moveLogHeading", {184, 384, 137, 19}},      {"moveLog", {184, 400, 137, 241}},
    };
    // Each named control must be found, and its rectangle relative to the central widget must
    // match exactly.
    for (const auto& c : cases) {
        QWidget* widget = Named(W(), c.name);
        ASSERT_NE(widget, nullptr) << c.name;
        EXPECT_EQ(ClientRect(W(), widget), c.rect) << c.name;
    }
    const struct {
        int board, index;
        QRect rect;
    } cells[] = {{0, 0, {64, 80, 25, 25}}, {0, 99, {280, 296, 25, 25}},
                 {1, 0, {360, 408, 25, 25}}, {1, 99, {576, 624, 25, 25}}};
    // Cell 99 lies nine pitches of 24 right and down from cell 0: 64 + 216 = 280 and 80 + 216 =
    // 296.
    for (const auto& c : cells) EXPECT_EQ(ClientRect(W(), c.board, c.index), c.rect) << c.board << ":" << c.index;
}

TEST_F(WindowLayout, CellsLieOverShipPicturesOverBoardBackgrounds) {
    StartBattle(LeftAlignedFleet(), StandingFleet());
    QWidget* surface = W().centralWidget();
    // The middle of cell 2 of board 1, where the Carrier's picture lies.
    const QRect carrier = ClientRect(W(), W().ShipPicture(Ship::Carrier, false, 0));
    // The Carrier covers cells 0 to 4: five pitches of 24 plus one pixel give a width of 121.
    EXPECT_EQ(carrier, QRect(64, 80, 121, 25));
    // x = 64 + 2 * 24 + 12 is the middle of cell 2, and y = 80 + 12 is the middle of the top row.
    const QPoint middle(64 + 2 * 24 + 12, 92);
    // childAt returns the topmost child, so the board, not the picture beneath it, must receive
    // clicks on cells.
    ASSERT_EQ(surface->childAt(middle), W().Board(0));
    EXPECT_EQ(W().Board(0)->CellAt(W().Board(0)->mapFrom(surface, middle)), 2);
    // Between the ship and the next line of cells: the picture, then the
    // board background around the grid.
    const QList<QObject*>& order = surface->children();
    // children() of the surface follows the stacking order, so a lower index lies beneath a higher
    // one.
    EXPECT_LT(order.indexOf(W().BoardBackground(0)), order.indexOf(W().ShipPicture(Ship::Carrier, false, 0)));
    // A ship picture must come before board 0 in the order, so the board is drawn above it.
    EXPECT_LT(order.indexOf(W().ShipPicture(Ship::PatrolBoat, true, 1)), order.indexOf(W().Board(0)));
    // (58, 74) lies inside the background, which starts at (56, 72), but outside the grid, which
    // starts at (64, 80).
    EXPECT_EQ(surface->childAt(QPoint(58, 74)), W().BoardBackground(0));
}

TEST_F(WindowLayout, FontsAndColoursAtStart) {
    const struct {
        LabelId id;
        const char* family;
        int pixels;
        bool bold, underline;
        QColor back, fore;
    } cases[] = {
        {LabelId::PlayerHeader, "Liberation Serif", 19, false, false, Qt::red, Qt::white},
        {LabelId::Title, "Liberation Serif", 36, false, true, Qt::black, Qt::white},
        {LabelId::TurnLine, "Liberation Sans", 21, true, false, Qt::black, Qt::white},
        {LabelId::PromptLine, "Liberation Sans Narrow", 16, true, false, Qt::black, Qt::white},
        {LabelId::PlayerName, "Liberation Sans Narrow", 21, true, false, QColor(64, 64, 64), Qt::green},
        {LabelId::PlayerMarker, "Liberation Sans", 21, true, true, Qt::black, Qt::green},
        {LabelId::ComputerWins, "Liberation Sans", 11, false, false, QApplication::palette().color(QPalette::Button), Qt::red},
        {LabelId::ComputerSubmarine, "Liberation Sans", 11, true, false, Qt::white, Qt::black},
    };
    // Each label's font and palette at start-up. The family is checked through QFontInfo, while
    // the pixel size is read from the font as set.
    for (const auto& c : cases) {
        const QFont f = L(c.id)->font();
        // The label's layout name tags each failure.
        const char* name = layout::LabelLayoutOf(c.id).Name;
        EXPECT_EQ(QFontInfo(f).family(), c.family) << name;  // installed, not only asked for
        EXPECT_EQ(f.pixelSize(), c.pixels) << name;
        EXPECT_EQ(f.bold(), c.bold) << name;
        EXPECT_EQ(f.underline(), c.underline) << name;
        EXPECT_EQ(Back(c.id), c.back) << name;
        EXPECT_EQ(Fore(c.id), c.fore) << name;
    }
    // Only the horizontal bits of the alignment are compared.
    EXPECT_EQ(L(LabelId::Title)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(L(LabelId::ComputerMarker)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(L(LabelId::PlayerCarrier)->frameShape(), QFrame::NoFrame);
    // The wins counter has a frame; the ship labels have none.
    EXPECT_NE(L(LabelId::PlayerWins)->frameShape(), QFrame::NoFrame);
    EXPECT_TRUE(L(LabelId::PromptLine)->wordWrap());
    EXPECT_EQ(QFontInfo(W().MoveLog()->font()).family(), "Liberation Serif");
    EXPECT_TRUE(W().MoveLog()->font().bold());
    EXPECT_EQ(W().MoveLogHeading()->text(), "Moves");
    const struct {
        int n;
        const char* caption;
        QColor colour;
    } buttons[] = {{1, "Very Easy", QColor(0, 255, 255)}, {3, "Normal", QColor(255, 255, 0)},
                   {5, "Very Hard", QColor(192, 0, 0)}, {6, "Experimental", Qt::white}};
    for (const auto& b : buttons) {
        QRadioButton* button = W().LevelButton(b.n);
        EXPECT_EQ(button->text(), b.caption);
        // Each level button has its own text colour, while all share a black background.
        EXPECT_EQ(button->palette().color(QPalette::WindowText), b.colour) << b.caption;
        EXPECT_EQ(button->palette().color(QPalette::Window), QColor(Qt::black)) << b.caption;
    }
    EXPECT_EQ(W().findChild<QGroupBox*>("optionsFrame")->title(), "Instant Options");
    EXPECT_EQ(W().findChild<QGroupBox*>("levelsFrame")->title(), "Vorlane AI");
}

// ------------------------------------------------------------- whole games

using WindowGame = WindowFixture;

TEST_F(WindowGame, PlacedAndPlayedByClicksToTheComputersWinWhichRevealsItsFleet) {
    // Start-up.
    EXPECT_EQ(Text(LabelId::TurnLine), "Player 1's Turn");
    EXPECT_EQ(Text(LabelId::PromptLine), "Place Your 'Aircraft Carrier'.");
    EXPECT_EQ(Text(LabelId::ComputerHeader), "P2 (Normal)");
    EXPECT_TRUE(W().LevelButton(3)->isChecked());
    EXPECT_EQ(W().MoveLog()->toPlainText(), ": None :\n");
    // At start-up, cells of board 0 show Grid and cells of board 1 show Grid2.
    EXPECT_TRUE(CellShows(0, 0, Picture::Grid));
    EXPECT_TRUE(CellShows(1, 99, Picture::Grid2));
    EXPECT_TRUE(Shows(W().BoardBackground(1), Picture::BGWater));
    // The counting timer runs, but the window sleeps until a shot gives it
    // something to count.
    EXPECT_TRUE(G().timers[TimerId::MoveCount].enabled);
    EXPECT_FALSE(W().TimerWidget(TimerId::MoveCount)->isActive());
    // The blinker's first change is 2 s away (unless a slow start has
    // already let it come).
    if (W().Now() < 2000) {
        EXPECT_EQ(W().TimerWidget(TimerId::Blinker)->interval(), 2000);
    }
    // No computer attack is pending before the battle.
    EXPECT_FALSE(W().TimerWidget(TimerId::ComputerAttack)->isActive());

    // The ring hides on its timer's first tick and stays away during the
    // placement.
    ASSERT_TRUE(WaitUntil([&] { return !W().Reticle()->isVisible(); }));

    // The level appears in parentheses in the computer's header.
    SelectLevel(1);
    EXPECT_EQ(Text(LabelId::ComputerHeader), "P2 (Very Easy)");
    EXPECT_TRUE(W().LevelButton(1)->isChecked());
    EXPECT_FALSE(W().LevelButton(3)->isChecked());

    // Placement: anchor, direction, picture over the ship's cells.
    const FleetPlan human = LeftAlignedFleet();
    const FleetPlan computer = StandingFleet();
    // Queued before the first click; the draws stay in the queue until the computer's placement
    // runs.
    ScriptComputerFleet(computer);
    for (int s = 0; s < kShipCount; ++s) {
        const ShipPlacement& p = human[s];
        Click(0, p.anchor);
        // Smoke marks the chosen anchor until a direction is picked; after that the cell shows
        // Grid again.
        EXPECT_TRUE(CellShows(0, p.anchor, Picture::Smoke));
        EXPECT_EQ(Text(LabelId::PromptLine), "Pick The 'Direction'.");
        Click(0, GameDriver::Toward(p.anchor, p.heading));
        EXPECT_TRUE(CellShows(0, p.anchor, Picture::Grid));
        QLabel* picture = W().ShipPicture(kFleet[s].ship, false, 0);
        EXPECT_TRUE(picture->isVisible()) << kFleet[s].gridTag;
        // Ship s lies on row 2s, two pitches of 24 per ship, hence 48 * s. A length-5 ship is 5 *
        // 24 + 1 = 121 pixels wide.
        EXPECT_EQ(ClientRect(W(), picture),
                  QRect(64, 80 + 48 * s, 24 * kFleet[s].length + 1, 25)) << kFleet[s].gridTag;
        // The prompt names the next ship, taken from the shared ship texts.
        if (s + 1 < kShipCount) {
            EXPECT_EQ(Text(LabelId::PromptLine).toStdString(), English({kShipTexts[kFleet[s + 1].ship].placePrompt}));
        }
    }
    EXPECT_EQ(Text(LabelId::TurnLine), "AI's Turn");
    // After the last ship the turn passes to the computer, whose placement runs on a timer.
    EXPECT_TRUE(W().TimerWidget(TimerId::ComputerPlacement)->isActive());

    // The computer places its fleet on its timer and opens the battle.
    ASSERT_TRUE(WaitUntil([&] { return Text(LabelId::PromptLine) == "Battle!"; }));
    EXPECT_EQ(Text(LabelId::TurnLine), "Player 1's Turn");
    EXPECT_FALSE(W().TimerWidget(TimerId::ComputerPlacement)->isActive());
    for (const ShipClass& info : kFleet) {
        // The computer's ship pictures stay hidden once the battle opens.
        EXPECT_FALSE(W().ShipPicture(info.ship, true, 1)->isVisible()) << info.gridTag;
    }
    // The ring, hidden during placement, comes back for the battle.
    ASSERT_TRUE(WaitUntil([&] { return W().Reticle()->isVisible(); }));

    // The human fires at water, the computer sinks the human's fleet.
    const std::vector<int> targets = ShipCells(human);
    // Water on the computer's StandingFleet board, whose ships use only even columns, so columns 9
    // and 1 are empty. There are 17 entries, one per human ship cell.
    const std::vector<int> water = {9, 19, 29, 39, 49, 59, 69, 79, 89, 99, 1, 11, 21, 31, 41, 51, 61};
    for (std::size_t k = 0; k < targets.size(); ++k) {
        // Each exchange pairs a human miss with a computer hit on the next human ship cell, so the
        // computer takes all 17 cells and wins.
        Exchange(water[k], targets[k]);
        EXPECT_TRUE(CellShows(1, water[k], Picture::FGMiss)) << k;
        EXPECT_TRUE(CellShows(0, targets[k], Picture::FGHit)) << k;
        if (k == 2) {
            // Both counters, once the counting timer has ticked after the
            // computer's shot.
            EXPECT_TRUE(WaitUntil([&] {
                return Text(LabelId::ComputerMoves) == "Moves Made: 3" &&
                       Text(LabelId::PlayerMoves) == "Moves Made: 3";
            })) << Text(LabelId::PlayerMoves).toStdString() << ", " << Text(LabelId::ComputerMoves).toStdString();
            // Cell 9 logs as J10, cell 19 as J9 and cell 0 as A10: the column gives the letter and
            // the row counts down from 10.
            EXPECT_EQ(W().MoveLog()->toPlainText(),
                      ": None :\n: 'P1' :: J10 :: :\n: 'P2' :: A10 :: :\n"
                      ": 'P1' :: J9 :: :\n: 'P2' :: B10 :: :\n"
                      ": 'P1' :: J8 :: :\n: 'P2' :: C10 :: :\n");
        }
        // Targets 0 to 4 are the five Carrier cells in fleet order, so the Carrier is sunk after
        // the fifth exchange.
        if (k == 4) {
            EXPECT_EQ(Text(LabelId::PromptLine), "P1 'Carrier' is down!");
            EXPECT_EQ(Back(LabelId::PlayerCarrier), QColor(Qt::red));
            EXPECT_EQ(Back(LabelId::ComputerCarrier), QColor(Qt::white));
        }
    }

    // Game over: the winner named, the score counted, the computer's fleet
    // shown where it stands, the loser's board darkened.
    EXPECT_EQ(Text(LabelId::TurnLine), "Game Over!  P2 Wins!");
    // The score counts one game for each side.
    EXPECT_EQ(Text(LabelId::ComputerWins), "Wins: 1");
    EXPECT_EQ(Text(LabelId::PlayerLosses), "Losses: 1");
    EXPECT_EQ(Text(LabelId::PlayerWins), "Wins: 0");
    EXPECT_EQ(Text(LabelId::ComputerLosses), "Losses: 0");
    // The loser's board background changes to BGWater2.
    EXPECT_TRUE(Shows(W().BoardBackground(0), Picture::BGWater2));
    EXPECT_TRUE(Shows(W().BoardBackground(1), Picture::BGWater));
    for (int s = 0; s < kShipCount; ++s) {
        QLabel* picture = W().ShipPicture(kFleet[s].ship, true, 1);
        EXPECT_TRUE(picture->isVisible()) << kFleet[s].gridTag;
        // The computer's ships stand down from row 0 in even columns, so x steps by 48 and the
        // height is length * 24 + 1.
        EXPECT_EQ(ClientRect(W(), picture), QRect(360 + 48 * s, 408, 25, 24 * kFleet[s].length + 1));
        EXPECT_FALSE(W().ShipPicture(kFleet[s].ship, false, 1)->isVisible());
    }
    EXPECT_EQ(Fore(LabelId::PlayerMarker), QColor(Qt::red));
    EXPECT_EQ(Fore(LabelId::ComputerMarker), QColor(Qt::red));
    EXPECT_EQ(Text(LabelId::ComputerMarker), kUnderscores);
    // No sound request is left queued when the game ends.
    EXPECT_TRUE(G().requests.sounds.empty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // A click on board 2 after the end changes nothing.
    Click(1, 71);
    EXPECT_TRUE(CellShows(1, 71, Picture::Grid2));
}

TEST_F(WindowGame, HumanWinsAndANewGameKeepsTheScore) {
    const FleetPlan computer = StandingFleet();
    StartBattle(LeftAlignedFleet(), computer);
    // This time the human fires at the computer's ship cells, and the computer replies into water.
    const std::vector<int> targets = ShipCells(computer);
    // Columns 9 and 8 are clear of the left-aligned fleet, so every reply is a miss.
    const std::vector<int> water = {9, 19, 29, 39, 49, 59, 69, 79, 89, 99, 8, 18, 28, 38, 48, 58, 68};
    // Every cell but the last, so the winning shot can be clicked on its own after the loop.
    for (std::size_t k = 0; k + 1 < targets.size(); ++k) {
        Exchange(targets[k], water[k]);
        EXPECT_TRUE(CellShows(1, targets[k], Picture::FGHit)) << k;
        EXPECT_TRUE(CellShows(0, water[k], Picture::FGMiss)) << k;
        if (k == 4) {
            // The sunk Carrier shows on board 2, the others stay hidden.
            EXPECT_TRUE(W().ShipPicture(Ship::Carrier, true, 1)->isVisible());
            EXPECT_FALSE(W().ShipPicture(Ship::Vorlane, true, 1)->isVisible());
            EXPECT_EQ(Back(LabelId::ComputerCarrier), QColor(Qt::red));
            EXPECT_EQ(Text(LabelId::PromptLine), "P2 'Carrier' is down!");
        }
    }
    // The last hit ends the game at once, so no computer reply is scripted or waited for.
    Click(1, targets.back());
    EXPECT_EQ(Text(LabelId::TurnLine), "Game Over!  P1 Wins!");
    EXPECT_EQ(Text(LabelId::PlayerWins), "Wins: 1");
    EXPECT_EQ(Text(LabelId::ComputerLosses), "Losses: 1");
    EXPECT_TRUE(Shows(W().BoardBackground(1), Picture::BGWater2));
    for (const ShipClass& info : kFleet) EXPECT_TRUE(W().ShipPicture(info.ship, true, 1)->isVisible());

    // New Game keeps the score and the "Very Easy" level, and clears the boards, the pictures and
    // the ship labels.
    Menu("newGameAction");
    EXPECT_EQ(Text(LabelId::PlayerWins), "Wins: 1");
    EXPECT_EQ(Text(LabelId::ComputerLosses), "Losses: 1");
    EXPECT_EQ(Text(LabelId::TurnLine), "Player 1's Turn");
    EXPECT_EQ(Text(LabelId::ComputerHeader), "P2 (Very Easy)");
    EXPECT_TRUE(Shows(W().BoardBackground(1), Picture::BGWater));
    for (int i = 0; i < kCells; ++i) {
        EXPECT_TRUE(CellShows(0, i, Picture::Grid)) << i;
        EXPECT_TRUE(CellShows(1, i, Picture::Grid2)) << i;
    }
    for (const ShipClass& info : kFleet) {
        for (int side = 0; side < 2; ++side) {
            EXPECT_FALSE(W().ShipPicture(info.ship, false, side)->isVisible());
            EXPECT_FALSE(W().ShipPicture(info.ship, true, side)->isVisible());
        }
    }
    EXPECT_EQ(Back(LabelId::ComputerCarrier), QColor(Qt::white));
    EXPECT_EQ(Back(LabelId::ComputerPatrolBoat), QColor(Qt::white));
}

TEST_F(WindowGame, NewGameInTheMiddleOfABattleStartsAFreshPlacement) {
    StartBattle(LeftAlignedFleet(), StandingFleet());
    // Cell 0 holds the computer's Carrier, and cell 9 is clear of the human fleet.
    Exchange(0, 9);   // a hit on the computer's Carrier, a miss
    Exchange(99, 0);  // a miss, a hit on the human's Carrier
    ASSERT_TRUE(WaitUntil([&] { return Text(LabelId::PlayerMoves) == "Moves Made: 2"; }));
    // The computer's turn is under way when the player asks for a new game.
    Click(1, 98);
    ASSERT_TRUE(W().TimerWidget(TimerId::ComputerAttack)->isActive());
    // New Game is asked for while that shot is still pending.
    Menu("newGameAction");

    // Both computer timers are stopped, so no pending shot or placement carries over into the
    // fresh game.
    EXPECT_FALSE(W().TimerWidget(TimerId::ComputerAttack)->isActive());
    EXPECT_FALSE(W().TimerWidget(TimerId::ComputerPlacement)->isActive());
    // The ring's timer wakes to hide it (and sleeps once it is hidden).
    EXPECT_TRUE(W().TimerWidget(TimerId::AimRing)->isActive());
    EXPECT_EQ(Text(LabelId::TurnLine), "Player 1's Turn");
    EXPECT_EQ(Text(LabelId::PromptLine), "Place Your 'Aircraft Carrier'.");
    // The log is empty, unlike the ": None :" line shown at start-up.
    EXPECT_EQ(W().MoveLog()->toPlainText(), "");
    EXPECT_TRUE(CellShows(1, 0, Picture::Grid2));
    EXPECT_TRUE(CellShows(0, 0, Picture::Grid));
    EXPECT_FALSE(W().ShipPicture(Ship::Carrier, false, 0)->isVisible());
    EXPECT_EQ(Back(LabelId::PlayerHeader), QColor(Qt::red));
    ASSERT_TRUE(WaitUntil([&] { return Text(LabelId::PlayerMoves) == "Moves Made: 0"; }));
    EXPECT_EQ(Text(LabelId::ComputerMoves), "Moves Made: 0");
    // The ring goes back into hiding on its timer's first tick.
    ASSERT_TRUE(WaitUntil([&] { return !W().Reticle()->isVisible(); }));

    // The fresh placement works.
    Click(0, 55);
    // An anchor click shows Smoke, so the fresh placement accepts input.
    EXPECT_TRUE(CellShows(0, 55, Picture::Smoke));
}

TEST_F(WindowGame, ExitEndsTheGameAtOnce) {
    StartBattle(LeftAlignedFleet(), StandingFleet());
    ASSERT_TRUE(WaitUntil([&] { return W().Reticle()->isVisible(); }));
    // Exit hides both the window and the ring.
    Menu("exitAction");
    EXPECT_FALSE(W().isVisible());
    EXPECT_FALSE(W().Reticle()->isVisible());
    // Every one of the kTimerCount timers must be stopped.
    for (int i = 0; i < kTimerCount; ++i) EXPECT_FALSE(W().TimerWidget(static_cast<TimerId>(i))->isActive()) << i;
}

// ---------------------------------------------------------------- grid print

using WindowPrint = WindowFixture;

TEST_F(WindowPrint, PrintGridDrawsTheReportOnTheSurfaceAndCleanPrintWipesIt) {
    StartBattle(LeftAlignedFleet(), StandingFleet());
    Exchange(0, 81);  // hits the computer's Carrier; the computer hits the Patrol Boat
    // A screenshot taken before printing, for comparing the regions that should stay unchanged.
    const QImage before = W().centralWidget()->grab().toImage();

    Menu("printGridAction");
    // The first printed line holds huntParity between spaces, read from the game state rather than
    // fixed.
    const std::string parity = " " + std::to_string(G().huntParity) + " ";
    // After the parity line come twenty lines of ten numbers, then ten lines that name a ship or
    // Void for each cell, by rows of the human's left-aligned fleet.
    const std::vector<std::string> expected = {
        parity,
        " 1  1  1  1  1  0  0  0  0  0 ", " 0  0  0  0  0  0  0  0  0  0 ",
        " 2  2  2  2  0  0  0  0  0  0 ", " 0  0  0  0  0  0  0  0  0  0 ",
        " 3  3  3  0  0  0  0  0  0  0 ", " 0  0  0  0  0  0  0  0  0  0 ",
        " 4  4  4  0  0  0  0  0  0  0 ", " 0  0  0  0  0  0  0  0  0  0 ",
        " 5  6  0  0  0  0  0  0  0  0 ", " 0  0  0  0  0  0  0  0  0  0 ",
        " 6  0  2  0  3  0  4  0  5  0 ", " 1  0  2  0  3  0  4  0  5  0 ",
        " 1  0  2  0  3  0  4  0  0  0 ", " 1  0  2  0  0  0  0  0  0  0 ",
        " 1  0  0  0  0  0  0  0  0  0 ", " 0  0  0  0  0  0  0  0  0  0 ",
        " 0  0  0  0  0  0  0  0  0  0 ", " 0  0  0  0  0  0  0  0  0  0 ",
        " 0  0  0  0  0  0  0  0  0  0 ", " 0  0  0  0  0  0  0  0  0  0 ",
        "Carrier Carrier Carrier Carrier Carrier Void Void Void Void Void ",
        "Void Void Void Void Void Void Void Void Void Void ",
        "Vorlane Vorlane Vorlane Vorlane Void Void Void Void Void Void ",
        "Void Void Void Void Void Void Void Void Void Void ",
        "Submarine Submarine Submarine Void Void Void Void Void Void Void ",
        "Void Void Void Void Void Void Void Void Void Void ",
        "Destroyer Destroyer Destroyer Void Void Void Void Void Void Void ",
        "Void Void Void Void Void Void Void Void Void Void ",
        "PatrolBoat PatrolBoat Void Void Void Void Void Void Void Void ",
        "Void Void Void Void Void Void Void Void Void Void ",
    };
    EXPECT_EQ(W().Surface()->PrintedLines(), expected);
    // The text lies on the surface: the top-left corner, clear of every
    // control, changes.
    const QImage printed = W().centralWidget()->grab().toImage();
    // The 50x20 corner holds no control, so any change there comes from the printed text.
    EXPECT_NE(printed.copy(0, 0, 50, 20), before.copy(0, 0, 50, 20));
    // The controls are drawn over the text.
    EXPECT_EQ(printed.copy(64, 80, 200, 200), before.copy(64, 80, 200, 200));

    Menu("cleanPrintAction");
    // Clean Print empties the printed lines.
    EXPECT_TRUE(W().Surface()->PrintedLines().empty());
    // Board 1 and the panel below it (the status panel's counters may tick).
    const QRect left(0, 0, 320, 673);
    EXPECT_EQ(W().centralWidget()->grab().toImage().copy(left), before.copy(left));
}

// ------------------------------------------------------- boxes and sounds

TEST_F(WindowGame, AnImpossibleDifficultyShowsACriticalBoxAndTheGameGoesOn) {
    // Very Easy is selected first; the level is then set to 9, which no button offers.
    SelectLevel(1);
    // The callback puts back a valid level while the box is open, so the game can go on once the
    // box closes.
    MessageBoxCloser box([&] { G().level = 1; });
    G().level = 9;  // no level the buttons can select
    // The box appears once the human's placement is complete.
    PlaceFleetByClicks(LeftAlignedFleet());
    // text stays empty until the closer has seen a box.
    ASSERT_TRUE(WaitUntil([&] { return !box.text.isEmpty(); }));
    EXPECT_EQ(box.text, "AI Difficulty Incorrect.");
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    // After the box is closed, the battle still opens.
    ASSERT_TRUE(WaitUntil([&] { return Text(LabelId::PromptLine) == "Battle!"; }));
}

// Builds its own window so that it reads its sounds from a temporary copy of the FX folder.
TEST(WindowSound, AMissingSoundFileLeavesTheGamePlayable) {
    QTemporaryDir fx;
    ASSERT_TRUE(fx.isValid());
    const QDir source(SourceFolder("FX"));
    for (const QString& name : source.entryList(QDir::Files)) {
        // Every file except explosion1.wav is copied.
        if (name != "explosion1.wav") QFile::copy(source.filePath(name), fx.filePath(name));
    }
    ScriptedRandom rnd(3);
    // rnd is declared before window, so it outlives the window that draws from it.
    qt::MainWindow window(rnd, TestPictures(), fx.path());
    window.show();
    const auto click = [&](int board, int index) {
        QTest::mouseClick(window.Board(board), Qt::LeftButton, {}, window.Board(board)->CellRect(index).center());
    };
    QTest::mouseClick(window.LevelButton(1), Qt::LeftButton);
    ScriptFleet(rnd, StandingFleet());
    for (const ShipPlacement& p : LeftAlignedFleet()) {
        click(0, p.anchor);
        // The index after each anchor serves as its direction cell.
        click(0, p.anchor + 1);
    }
    // The game state's battleOn flag is polled directly.
    ASSERT_TRUE(WaitUntil([&] { return window.Game().battleOn; }));
    // Hits on both sides ask for the missing explosion.
    rnd.PushBelow(0, 10);
    rnd.PushCell(0);
    click(1, 0);
    // Waits until the turn comes back to the human after the computer's hit.
    ASSERT_TRUE(WaitUntil([&] { return window.Game().player1Turn; }));
    // No sound request is left queued, even though the explosion file is missing.
    EXPECT_TRUE(window.Game().requests.sounds.empty());
    EXPECT_EQ(window.LabelWidget(LabelId::TurnLine)->text(), "Player 1's Turn");
    // A further shot still hands the turn to the computer, so the game remains playable.
    click(1, 10);
    EXPECT_EQ(window.LabelWidget(LabelId::TurnLine)->text(), "AI's Turn");
}

}  // namespace
}  // namespace vorlane::testing
