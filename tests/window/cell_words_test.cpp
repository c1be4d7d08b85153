// What assistive technology reads of the board cells: names and
// descriptions made from what each cell shows, the computer's ships
// unreadable until the window shows them, tooltips with the cells' names,
// and a press action that is a release of the cell.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QHelpEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolTip>

#include "window/window_support.h"

namespace vorlane::testing {
namespace {

using layout::LabelId;

QAccessibleInterface* Accessible(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }

using CellWords = WindowFixture;

struct Words {
    int board, index;
    const char* name;  // the description is the board's name, then this
};

// Every listed cell reads as given, as assistive technology reads it.
void ExpectWords(qt::MainWindow& w, const std::vector<Words>& cells) {
    for (const Words& c : cells) {
        QAccessibleInterface* cell = CellAccessible(w, c.board, c.index);
        ASSERT_NE(cell, nullptr);
        const QString board = c.board == 0 ? "Your board, " : "Computer's board, ";
        EXPECT_EQ(cell->text(QAccessible::Name), c.name) << c.board << ":" << c.index;
        EXPECT_EQ(cell->text(QAccessible::Description), board + c.name) << c.board << ":" << c.index;
    }
}

TEST_F(CellWords, EachCellReadsWhatItShowsInEveryState) {
    ExpectWords(W(), {{0, 0, "A10, water"}, {0, 99, "J1, water"}, {1, 9, "J10, water"}, {1, 90, "A1, water"}});
    QAccessibleInterface* cell = CellAccessible(W(), 0, 0);
    EXPECT_EQ(cell->role(), QAccessible::Button);
    EXPECT_TRUE(cell->state().focusable);
    EXPECT_FALSE(CellAccessible(W(), 0, 1)->state().focusable);  // one Tab stop a board
    EXPECT_EQ(Accessible(W().BoardBackground(0))->text(QAccessible::Name), "Your board");
    EXPECT_EQ(Accessible(W().BoardBackground(1))->text(QAccessible::Name), "Computer's board");

    // Placing: the anchor, then the ship's name on every cell it covers.
    Click(0, 55);
    ExpectWords(W(), {{0, 55, "F5, anchor"}});
    Click(0, 45);
    ExpectWords(W(), {{0, 55, "F5, Carrier"}, {0, 15, "F9, Carrier"}, {0, 5, "F10, water"}});

    // The battle: LeftAlignedFleet for the human (ships along lines 0, 2, 4,
    // 6, 8 from the left), StandingFleet for the computer.
    Menu("newGameAction");
    StartBattle(LeftAlignedFleet(), StandingFleet());
    ExpectWords(W(), {{0, 0, "A10, Carrier"}, {0, 81, "B2, Patrol Boat"}, {0, 82, "C2, water"}});
    Exchange(9, 80);   // a miss; the computer hits the Patrol Boat
    Exchange(8, 99);   // hits the computer's Patrol Boat; a miss
    ExpectWords(W(), {{1, 9, "J10, miss"}, {1, 8, "I10, hit"}, {1, 18, "I9, water"},
                      {0, 80, "A2, Patrol Boat, hit"}, {0, 99, "J1, miss"}});
    Exchange(18, 81);  // both Patrol Boats sink
    ExpectWords(W(), {{1, 8, "I10, Patrol Boat, sunk"}, {1, 18, "I9, Patrol Boat, sunk"},
                      {0, 80, "A2, Patrol Boat, sunk"}, {0, 81, "B2, Patrol Boat, sunk"},
                      {1, 0, "A10, water"}, {1, 6, "G10, water"}});

    // The human wins; the reveal shows the rest of the computer's fleet.
    const std::vector<int> rest = {0, 10, 20, 30, 40, 2, 12, 22, 32, 4, 14, 24, 6, 16, 26};
    const std::vector<int> water = {89, 79, 69, 59, 49, 39, 29, 19, 88, 78, 68, 58, 48, 38};
    for (std::size_t k = 0; k + 1 < rest.size(); ++k) Exchange(rest[k], water[k]);
    ExpectWords(W(), {{1, 0, "A10, Carrier, sunk"}, {1, 16, "G9, hit"}, {1, 26, "G8, water"}});
    Click(1, rest.back());
    ASSERT_EQ(Text(LabelId::TurnLine), "Game Over!  P1 Wins!");
    ExpectWords(W(), {{1, 26, "G8, Destroyer, sunk"}, {1, 5, "F10, water"}});
}

TEST_F(CellWords, TheComputersShipsReadAsWaterUntilTheRevealAndAsShipsAfterIt) {
    const FleetPlan computer = StandingFleet();
    StartBattle(LeftAlignedFleet(), computer);
    const std::vector<int> shipCells = ShipCells(computer);
    // Two hits on the Carrier, the computer missing.
    Exchange(shipCells[0], 99);
    Exchange(shipCells[1], 98);
    for (int i = 0; i < kCells; ++i) {
        const QString name = CellAccessible(W(), 1, i)->text(QAccessible::Name);
        const QString state = name.section(", ", 1);
        EXPECT_TRUE(state == "water" || (state == "hit" && (i == shipCells[0] || i == shipCells[1])))
            << name.toStdString();
    }
    // The hidden pictures wait parked: their places tell nothing either.
    for (const ShipClass& info : kFleet) {
        for (const bool vertical : {false, true}) {
            const QWidget* picture = W().ShipPicture(info.ship, vertical, 1);
            EXPECT_FALSE(picture->isVisible()) << info.gridTag;
            EXPECT_EQ(picture->pos(), QPoint(-33, -33)) << info.gridTag;
        }
    }

    // The computer wins; the reveal makes every ship cell read as its ship.
    const std::vector<int> human = ShipCells(LeftAlignedFleet());
    const std::vector<int> misses = {9, 19, 29, 39, 49, 59, 69, 79, 89, 99, 7, 17, 27, 37, 47, 57, 67};
    for (std::size_t k = 0; k < human.size(); ++k) Exchange(misses[k], human[k]);
    ASSERT_EQ(Text(LabelId::TurnLine), "Game Over!  P2 Wins!");
    std::size_t k = 0;
    for (const ShipClass& info : kFleet) {
        for (int n = 0; n < info.length; ++n, ++k) {
            const int cell = shipCells[k];
            const QString state = CellAccessible(W(), 1, cell)->text(QAccessible::Name).section(", ", 1);
            EXPECT_EQ(state, QString::fromStdString(English({kShipTexts[info.ship].name})) + (k < 2 ? ", hit" : ""))
                << cell;
        }
    }
}

// The tooltip shown when the pointer rests on the middle of a cell.
QString TooltipOf(const qt::MainWindow& w, int board, int index) {
    qt::BoardWidget* cells = w.Board(board);
    const QPoint middle = cells->CellRect(index).center();
    QHelpEvent rest(QEvent::ToolTip, middle, cells->mapToGlobal(middle));
    QApplication::sendEvent(cells, &rest);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

TEST_F(CellWords, TooltipsNameTheCellsAsTheMoveLogDoes) {
    StartBattle(LeftAlignedFleet(), StandingFleet());
    Exchange(37, 64);
    EXPECT_EQ(W().MoveLog()->toPlainText(), ": None :\n: 'P1' :: H7 :: :\n: 'P2' :: E4 :: :\n");
    EXPECT_EQ(TooltipOf(W(), 1, 37), "H7");
    EXPECT_EQ(TooltipOf(W(), 0, 64), "E4");
    for (int board = 0; board < 2; ++board) {
        for (int i = 0; i < kCells; ++i) {
            const QString name = QString(QChar('A' + i % 10)) + QString::number(10 - i / 10);
            EXPECT_EQ(TooltipOf(W(), board, i), name);
        }
    }
}

TEST_F(CellWords, ThePressActionIsAReleaseOfTheCell) {
    const auto press = [&](int board, int index) {
        QAccessibleActionInterface* action = CellAccessible(W(), board, index)->actionInterface();
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
        action->doAction(QAccessibleActionInterface::pressAction());
    };
    SelectLevel(1);
    ScriptComputerFleet(StandingFleet());
    for (const ShipPlacement& p : LeftAlignedFleet()) {
        press(0, p.anchor);
        press(0, GameDriver::Toward(p.anchor, p.heading));
    }
    ASSERT_TRUE(WaitUntil([&] { return G().battleOn; }));
    ScriptComputerShot(99);
    press(1, 0);
    EXPECT_TRUE(CellShows(1, 0, Picture::FGHit));
    ASSERT_NO_FATAL_FAILURE(WaitForTheComputersShot());
    EXPECT_EQ(CellAccessible(W(), 0, 99)->text(QAccessible::Name), "J1, miss");
}

}  // namespace
}  // namespace vorlane::testing
