// Whole games played through the event entry points alone: the human's
// clicks fall on random cells of both boards at random moments, the
// computer plays every level in turn and now and then the player switches
// levels in the middle of a game, and the timers run in virtual time. The
// game's invariants (fuzz/game_invariants.h) are checked after every single
// event. Clicks outside the boards, ticks of disabled timers and New Game in
// every phase are the fuzzer's part (fuzz/event_fuzzer.cpp).
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fuzz/game_invariants.h"
#include "game/events.h"
#include "opponent/turn_bound.h"
#include "support/move_log.h"
#include "support/placement_expectations.h"
#include "view/texts.h"
#include "view/window_view.h"

namespace vorlane {
namespace {

// Each game's level is picked from its number and the play carries on in one `RandomPlay`, so 400
// games take every level many times over.
constexpr int kGames = 400;
// A computer turn may spend up to kVoidShotLimit attack ticks on void shots, plus the one tick
// that ends it; RunTimers fails any turn longer than this.
constexpr int kLongestTurn = kVoidShotLimit + 1;  // attack ticks

// A record of one line of the move log: who fired, and at which cell.
struct LogLine {
    // ReadLog records a "P1" line against kComputer, since that line is a shot at the computer's
    // board.
    int side;  // the board fired at
    int cell;
};

// Drives one GameState through the event entry points only, keeping its own tally of wins across
// games so each ending can be checked against the game's score.
class RandomPlay {
public:
    // The members are built in declaration order: g_ takes random_ and clock_ takes g_, so their
    // order below must not change; clicks_ has its own seed, so the click stream does not share
    // draws with the game.
    RandomPlay(std::uint64_t gameSeed, std::uint32_t clickSeed)
        : random_(gameSeed), g_(random_), clock_(g_), clicks_(clickSeed) {
        StartUp(g_);
        SelectLevel(g_, 1);
        clock_.Sync();
        // The reverse of CellName, used to turn the cell named on a log line back into its index.
        for (int i = 0; i < kCells; ++i) names_[CellName(i)] = i;
    }

    // Plays one game to its end and checks it; false on the first fault,
    // which `failure` then describes.
    bool PlayGame(int number) {
        game_ = number;
        events_ = 0;
        // Game n starts on level 1 + n mod kLevelCount, so game 1 plays level 2 and level 1 comes
        // round when n is a multiple of kLevelCount; RandomEvent may still switch level mid-game.
        SelectLevel(g_, 1 + number % kLevelCount);
        if (!Check("new game")) return false;
        while (g_.placing || g_.battleOn) {
            // A bound on events, so a game that never ends fails instead of hanging the test.
            if (events_ > 200000) return Fail("the game does not end");
            if (!RandomEvent()) return false;
        }
        // Short-circuits: the after-the-end play and New Game run only if the ending checked out.
        return CheckEnding() && PlayAfterTheEnd() && StartNext();
    }

    std::string failure;
    long long longestTurn = 0;
    const GameState& state() const { return g_; }

private:
    // n must be positive; the modulo leaves a slight bias, which random play does not mind.
    int Below(int n) { return static_cast<int>(clicks_() % static_cast<std::uint32_t>(n)); }

    // Always returns false, so a caller can return its result directly.
    bool Fail(const std::string& what) {
        std::ostringstream out;
        out << "game " << game_ << ", event " << events_ << " (" << lastEvent_ << "): " << what;
        failure = out.str();
        return false;
    }

    // Counts every event, New Game included, and names it so a failure reports which event broke
    // which invariant.
    bool Check(const std::string& event) {
        ++events_;
        lastEvent_ = event;
        const std::string v = BrokenInvariant(g_);
        return v.empty() || Fail(v);
    }

    // A click on a random cell of a random board, or none, then a random
    // stretch of time.
    bool RandomEvent() {
        // Values 0 to 3 click board 1, 4 to 8 board 2 (9 in 10 events click), and 9 may switch
        // level instead.
        const int what = Below(10);
        if (what < 9) {
            const int board = what < 4 ? 1 : 2;
            const int cell = Below(kCells);
            // Taken before the click: if the human's shot hands the turn to the computer, the
            // counts of the computer's new turn start from zero.
            const bool humanToFire = g_.battleOn && g_.player1Turn;
            if (board == 1) {
                PlayerCellReleased(g_, cell);
            } else {
                ComputerCellReleased(g_, cell);
            }
            clock_.Sync();
            // turnTicks_ and voidsInRow_ count attack ticks and void shots within one computer
            // turn only.
            if (humanToFire && g_.computerTurn) {
                turnTicks_ = 0;
                voidsInRow_ = 0;
            }
            if (!Check("click on board " + std::to_string(board) + " cell " +
                       std::to_string(cell))) {
                return false;
            }
        }
        // One in eight of the clickless events, so one event in 80 switches level.
        if (what == 9 && Below(8) == 0) {
            const int level = 1 + Below(kLevelCount);
            SelectLevel(g_, level);
            if (!Check("level " + std::to_string(level))) return false;
        }
        const int pause = Below(60);
        // Of 60 outcomes, 24 add no time, 35 add 1 to 12 and one adds 1 to 1500, so long waits
        // still happen now and then.
        const long long delay = pause < 24 ? 0 : pause < 59 ? 1 + Below(12) : 1 + Below(1500);
        return RunTimers(clock_.Now() + delay);
    }

    // Runs every tick due up to `limit`, checking after each; with
    // `untilMoves`, stops after the first tick of the move counters.
    bool RunTimers(long long limit, bool untilMoves = false) {
        for (;;) {
            // Read before the tick, so the checks below judge the tick against the turn it fired
            // in.
            const bool computerToFire = g_.battleOn && g_.computerTurn;
            const long long replacements = g_.turnBoundReplacements;
            const std::optional<TimerId> id = clock_.Step(limit);
            if (!id) return true;
            if (!Check("tick of timer " + std::to_string(static_cast<int>(*id)))) return false;
            // Only attack ticks that found the computer to fire count towards the turn's length.
            if (*id == TimerId::ComputerAttack && computerToFire) {
                ++turnTicks_;
                if (turnTicks_ > longestTurn) longestTurn = turnTicks_;
                if (turnTicks_ > kLongestTurn) return Fail("a computer turn outlasts the bound");
                // A change in turnBoundReplacements during this tick means the pick was replaced;
                // that is allowed only after kVoidShotLimit void shots in a row.
                if (g_.turnBoundReplacements != replacements && voidsInRow_ < kVoidShotLimit) {
                    return Fail("a pick replaced after only " + std::to_string(voidsInRow_) +
                                " void shots");
                }
                // A tick after which the computer still holds the turn counts as one more void
                // shot; a tick that ends the turn resets the row.
                voidsInRow_ = g_.computerTurn ? voidsInRow_ + 1 : 0;
            }
            // With untilMoves, returns at the first MoveCount tick even if later ticks are due
            // before `limit`.
            if (untilMoves && *id == TimerId::MoveCount) return true;
        }
    }

    // On a fault it sets `failure` and returns an empty list, which is why callers test `failure`
    // and not emptiness: a log with no shots is also empty.
    std::vector<LogLine> ReadLog() {
        const testing::MoveLogLines log = testing::SplitMoveLog(EnglishMoveLog(ViewOf(g_)));
        if (!log.closed) {
            Fail("unterminated log line");
            return {};
        }
        std::size_t first = 0;
        // Only the first game's log is checked for the ": None :" heading, which is then skipped.
        if (game_ == 1) {
            if (log.lines.empty() || log.lines[0] != ": None :") {
                Fail("the first game's log lost its heading");
                return {};
            }
            first = 1;
        }
        std::vector<LogLine> lines;
        for (std::size_t k = first; k < log.lines.size(); ++k) {
            const std::string& line = log.lines[k];
            const std::optional<testing::ShotLine> shot = testing::ParseShotLine(line);
            if (!shot) {
                Fail("malformed log line '" + line + "'");
                return {};
            }
            const auto name = names_.find(shot->cell);
            if (name == names_.end()) {
                Fail("log line names no cell: '" + line + "'");
                return {};
            }
            lines.push_back({shot->player == "P1" ? kComputer : kHuman, name->second});
        }
        return lines;
    }

    bool CheckEnding() {
        // Gives the move counters up to 1000 units of virtual time to tick, so their labels are up
        // to date before they are read.
        if (!RunTimers(clock_.Now() + 1000, true)) return false;  // a tick of the move counters
        const bool humanLost = FleetSunk(g_, kHuman);
        const bool computerLost = FleetSunk(g_, kComputer);
        if (humanLost == computerLost) return Fail("not exactly one fleet sunk");
        if (g_.battleOn || g_.placing) return Fail("the game did not end");

        (computerLost ? p1Wins_ : p2Wins_) += 1;
        // Each human win must also be a computer loss and the other way round, matching the test's
        // own tally.
        if (g_.wins[kHuman] != p1Wins_ || g_.losses[kComputer] != p1Wins_ ||
            g_.wins[kComputer] != p2Wins_ || g_.losses[kHuman] != p2Wins_) {
            return Fail("score " + std::to_string(g_.wins[kHuman]) + "/" +
                        std::to_string(g_.losses[kHuman]) + " : " +
                        std::to_string(g_.wins[kComputer]) + "/" + std::to_string(g_.losses[kComputer]));
        }
        // Games 1 to game_ each ended with exactly one win, so the wins add up to game_.
        if (g_.wins[kHuman] + g_.wins[kComputer] != game_) return Fail("games do not add up");
        const WindowView w = ViewOf(g_);
        if (English(w.wins[kHuman].text) != "Wins: " + std::to_string(p1Wins_) ||
            English(w.losses[kComputer].text) != "Losses: " + std::to_string(p1Wins_) ||
            English(w.wins[kComputer].text) != "Wins: " + std::to_string(p2Wins_) ||
            English(w.losses[kHuman].text) != "Losses: " + std::to_string(p2Wins_)) {
            return Fail("score labels do not show the score");
        }
        const std::string turnLine = English(w.turnLine.text);
        if (turnLine != (computerLost ? "Game Over!  P1 Wins!" : "Game Over!  P2 Wins!")) {
            return Fail("turn line reads '" + turnLine + "'");
        }
        for (const Label& marker : w.turnMarker) {
            // After the end every turn marker must read the underscores in red, showing no one's
            // turn.
            if (English(marker.text) != testing::kUnderscores || marker.fore != colour::Red) {
                return Fail("a turn marker still shows a turn");
            }
        }
        const int loser = computerLost ? kComputer : kHuman;
        if (w.boardBackground[loser] != Picture::BGWater2 || w.boardBackground[1 - loser] != Picture::BGWater) {
            return Fail("the loser's board background is not marked");
        }
        const std::vector<SoundRequest>& sounds = g_.requests.sounds;
        // The winning or losing tune must be the last sound requested.
        if (sounds.empty() || sounds.back() != SoundRequest{computerLost ? SoundEffect::Win : SoundEffect::Lose, 45}) {
            return Fail("the closing tune was not the last sound");
        }

        // One log line per fresh shot, naming each cell fired at once.
        const std::vector<LogLine> lines = ReadLog();
        if (!failure.empty()) return false;
        // One set per board; inserting a cell already present means the same cell was logged
        // twice.
        std::array<std::set<int>, 2> logged;
        for (const LogLine& l : lines) {
            if (!logged[l.side].insert(l.cell).second) return Fail("a cell logged twice");
        }
        // The logged cells of each board must equal the cells fired at, and the stored count and
        // the "Moves Made" label must both give their number.
        for (int side = 0; side < 2; ++side) {
            std::set<int> fired;
            for (int i = 0; i < kCells; ++i) {
                if (IsFiredAt(g_.boards[side][i])) fired.insert(i);
            }
            if (logged[side] != fired) return Fail("log and board " + std::to_string(side + 1) +
                                                   " disagree");
            if (g_.cellsFiredAt[side] != static_cast<i16>(fired.size()) ||
                English(w.moveCounter[side].text) != "Moves Made: " + std::to_string(fired.size())) {
                return Fail("moves count of board " + std::to_string(side + 1));
            }
        }
        if (lines.size() != static_cast<std::size_t>(g_.cellsFiredAt[0] + g_.cellsFiredAt[1])) {
            return Fail("log length differs from the moves made");
        }

        // Every ship picture that lies on a board is shown, the computer's too.
        for (int side = 0; side < 2; ++side) {
            for (const ShipClass& info : kFleet) {
                int onBoard = 0;
                for (const ShipPicture& picture : w.shipPictures[side][info.ship]) {
                    // Pictures whose top is not below the top of the first board background are
                    // skipped; exactly one picture per ship must lie below it, and it must be
                    // shown.
                    if (picture.box.Top <= layout::kBoardBackground[0].Top) continue;
                    ++onBoard;
                    if (!picture.shown) {
                        return Fail(std::string("the picture of ") + info.gridTag + " of side " +
                                    std::to_string(side) + " stays hidden");
                    }
                }
                if (onBoard != 1) return Fail(std::string("no picture over ") + info.gridTag);
            }
        }
        return true;
    }

    // Nothing but New Game leaves a finished game.
    bool PlayAfterTheEnd() {
        const Label turnLine = ViewOf(g_).turnLine;
        const PerSide<Board> boards = g_.boards;
        // Twelve random events, clicks and level switches included, must change neither the
        // boards, the turn line nor the score.
        for (int k = 0; k < 12; ++k) {
            if (!RandomEvent()) return false;
        }
        if (g_.boards != boards) return Fail("a board changed after the end");
        if (g_.battleOn || g_.placing || ViewOf(g_).turnLine != turnLine ||
            g_.wins[kHuman] + g_.wins[kComputer] != game_) {
            return Fail("the finished game changed");
        }
        return true;
    }

    bool StartNext() {
        // Sync after NewGame so the clock follows the timers of the new game before any further
        // step.
        NewGame(g_);
        clock_.Sync();
        return Check("New Game");
    }

    SeededRandom random_;
    GameState g_;
    TimerClock clock_;
    std::mt19937 clicks_;
    std::map<std::string, int> names_;

    int game_ = 0;
    long long events_ = 0;
    std::string lastEvent_;
    // Attack ticks of the computer's current turn; longestTurn keeps the most seen.
    long long turnTicks_ = 0;
    int voidsInRow_ = 0;
    // The test's own tally of wins, compared with the game's score at each ending.
    int p1Wins_ = 0, p2Wins_ = 0;
};

TEST(RandomGames, HundredsOfGamesKeepEveryInvariant) {
    // Fixed seeds make any failure repeat exactly, and ASSERT_TRUE stops at the first failing game
    // with its description.
    RandomPlay play(20240611, 97531);
    for (int game = 1; game <= kGames; ++game) {
        ASSERT_TRUE(play.PlayGame(game)) << play.failure;
    }
    const GameState& g = play.state();
    EXPECT_EQ(g.wins[kHuman] + g.wins[kComputer], kGames);
    EXPECT_EQ(g.wins[kHuman], g.losses[kComputer]);
    EXPECT_EQ(g.wins[kComputer], g.losses[kHuman]);
    // Random play must have reached the bound, or the check above of each
    // turn's length proved little.
    EXPECT_GT(g.turnBoundReplacements, 0);
    EXPECT_LE(play.longestTurn, kLongestTurn);
}

}  // namespace
}  // namespace vorlane
