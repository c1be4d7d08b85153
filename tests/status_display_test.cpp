// The status panel: turn markers, the blinking prompt line, move counters.
#include "support/game_fixture.h"
#include "view/texts.h"

namespace vorlane::testing {
namespace {

using StatusDisplay = GameFixture;

struct Markers {
    Colour p1Area, p2Area, turn1Colour, turn2Colour;
    std::string turn1, turn2;
};

Markers Read(const GameState& g) {
    const WindowView w = ViewOf(g);
    return {w.boardHeader[kHuman].back,     w.boardHeader[kComputer].back,
            w.turnMarker[kHuman].fore,      w.turnMarker[kComputer].fore,
            English(w.turnMarker[kHuman].text), English(w.turnMarker[kComputer].text)};
}

void ExpectMarkersFor(const GameState& g, int side) {
    const Markers m = Read(g);
    const std::string hyphens(28, '-'), underscores(16, '_');
    EXPECT_EQ(m.p1Area, side == 0 ? colour::Red : colour::Black);
    EXPECT_EQ(m.p2Area, side == 1 ? colour::Red : colour::Black);
    EXPECT_EQ(m.turn1, side == 0 ? hyphens : underscores);
    EXPECT_EQ(m.turn1Colour, side == 0 ? colour::Green : colour::Red);
    EXPECT_EQ(m.turn2, side == 1 ? hyphens : underscores);
    EXPECT_EQ(m.turn2Colour, side == 1 ? colour::Green : colour::Red);
}

TEST_F(StatusDisplay, TheMarkersFollowTheTurnThroughAGame) {
    ExpectMarkersFor(g, 0);
    PlaceHumanFleet();
    // The hand-over paints the markers before it gives the turn away; the
    // computer's first placement step repaints them.
    ExpectMarkersFor(g, 0);
    ComputerAnchorTick(0);
    ExpectMarkersFor(g, 1);
    ComputerDirectionTick(1);
    for (int anchor : {20, 40, 60, 80}) {
        ComputerAnchorTick(anchor);
        ComputerDirectionTick(1);
    }
    ASSERT_TRUE(g.battleOn);
    ExpectMarkersFor(g, 0);
    NewGame(g);
    StartBattle();
    ExpectMarkersFor(g, 0);
    Click2(99);
    ExpectMarkersFor(g, 1);
    ComputerFiresAt(99);
    ExpectMarkersFor(g, 0);
}

TEST_F(StatusDisplay, ShowTurnLeavesTheMarkersWhenNobodyHasTheTurn) {
    StartBattle();
    Click2(99);
    const Markers before = Read(g);
    g.player1Turn = g.player2Turn = g.computerTurn = false;
    ShowTurn(g);
    const Markers after = Read(g);
    EXPECT_EQ(after.p2Area, before.p2Area);
    EXPECT_EQ(after.turn1, before.turn1);
    EXPECT_EQ(after.turn2, before.turn2);
}

// The prompt line's background at moments of virtual time.
std::vector<Colour> PromptColoursAt(GameDriver& d, TimerClock& clock,
                                    const std::vector<long long>& moments) {
    std::vector<Colour> seen;
    for (long long t : moments) {
        clock.AdvanceTo(t);
        seen.push_back(ViewOf(d.g).promptLine.back);
    }
    return seen;
}

TEST_F(StatusDisplay, ThePromptBlinksRedOneSecondBlackFourWhileNoBattleIsOn) {
    TimerClock clock(g);
    const Colour R = colour::Red, B = colour::Black;
    // First change 2 s after start-up, then red 1 s, black 4 s in turn.
    EXPECT_EQ(PromptColoursAt(*this, clock, {1999, 2000, 2999, 3000, 6999, 7000, 7999, 8000}),
              (std::vector<Colour>{B, R, R, B, B, R, R, B}));

    // In the battle it stays black.
    StartBattle();
    clock.Sync();
    clock.AdvanceTo(clock.Now() + 20000);
    EXPECT_EQ(ViewOf(g).promptLine.back, B);

    // After a game ends it blinks again, still in its 1 s / 4 s rhythm.
    PlayBattleToTheEnd(true);
    ASSERT_FALSE(g.battleOn);
    clock.Sync();
    const long long end = clock.Now();
    std::vector<long long> moments;
    for (long long t = end; t <= end + 20000; t += 250) moments.push_back(t);
    const std::vector<Colour> seen = PromptColoursAt(*this, clock, moments);
    int reds = 0, changes = 0;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        reds += seen[i] == R;
        changes += i > 0 && seen[i] != seen[i - 1];
    }
    EXPECT_NEAR(reds, 16, 4) << "red 1 s in every 5 s";
    EXPECT_GE(changes, 7);
}

TEST_F(StatusDisplay, MoveCountersRecountTheCellsFiredAtOnEachBoard) {
    StartBattle();
    // Board 1: two hits, three misses and void shots between them.
    const int humanShots[] = {9, 19, 29, 39, 49};
    const std::vector<int> computerShots[] = {{0}, {0, 1}, {1, 59}, {69}, {0, 79}};
    for (int i = 0; i < 5; ++i) {
        Click2(humanShots[i]);
        for (int cell : computerShots[i]) ComputerFiresAt(cell);
    }
    MoveCountTick(g);
    EXPECT_EQ(g.cellsFiredAt[0], 5);
    EXPECT_EQ(g.cellsFiredAt[1], 5);
    // Cells still holding a ship or water do not count; everything else does.
    g.boards[kComputer].Set(5, 5, {Ship::Submarine, Mark::Hit});
    g.boards[kHuman].Set(5, 5, {Ship::Submarine});
    MoveCountTick(g);
    EXPECT_EQ(Caption(g, layout::LabelId::PlayerMoves), "Moves Made: 5");
    EXPECT_EQ(Caption(g, layout::LabelId::ComputerMoves), "Moves Made: 6");

    NewGame(g);
    TimerClock clock(g);
    clock.AdvanceTo(10);
    EXPECT_EQ(Caption(g, layout::LabelId::PlayerMoves), "Moves Made: 0");
    EXPECT_EQ(Caption(g, layout::LabelId::ComputerMoves), "Moves Made: 0");
}

TEST_F(StatusDisplay, MoveCountersCountSunkCellsToo) {
    StartBattle();
    Click2(At(1, 0));
    ComputerFiresAt(At(1, 0));
    Click2(At(1, 1));  // the computer's Patrol Boat sinks
    ComputerFiresAt(At(1, 1));  // the human's sinks
    MoveCountTick(g);
    EXPECT_EQ(Caption(g, layout::LabelId::PlayerMoves), "Moves Made: 2");
    EXPECT_EQ(Caption(g, layout::LabelId::ComputerMoves), "Moves Made: 2");
}

}  // namespace
}  // namespace vorlane::testing
