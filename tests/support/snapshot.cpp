/*
 * Builds and compares snapshots of a game: the state with its click scratch fields zeroed, and the
 * window view taken from the state as given. On a mismatch, ExpectSameSnapshot prints both grid
 * prints and every label's English text. TagsOf and CodesOf read one side's board cell by cell
 * through the grid print's own tag and code functions.
 */
#include "support/snapshot.h"

#include <gtest/gtest.h>

#include <sstream>

#include "game/grid_print.h"
#include "view/texts.h"

namespace vorlane::testing {
namespace {

GameState WithoutScratch(const GameState& g) {
    GameState copy = g;
    copy.clickRow = copy.clickColumn = copy.targetCell = 0;
    return copy;
}

std::string Describe(const Snapshot& s) {
    std::ostringstream out;
    GameState g = s.state;
    // PrintGrid fills printedLines on the copy g, so the snapshot itself is left as it was.
    PrintGrid(g);
    for (const std::string& line : g.printedLines) out << line << '\n';
    for (int i = 0; i < layout::kLabelCount; ++i) {
        out << English(LabelOf(s.view, static_cast<layout::LabelId>(i)).text) << " | ";
    }
    out << "\nrequests: " << s.state.requests.sounds.size() << " sounds, "
        << s.state.requests.messageBoxes.size() << " boxes";
    return out.str();
}

}  // namespace

// The view comes from g before scrubbing, so the scratch fields still count in what the window
// shows.
Snapshot::Snapshot(const GameState& g) : state(WithoutScratch(g)), view(ViewOf(g)) {}

void ExpectSameSnapshot(const Snapshot& before, const Snapshot& after) {
    // Only a state difference gets the full description; a view difference alone gets a short
    // message.
    EXPECT_TRUE(after.state == before.state) << "the game state changed from\n"
                                             << Describe(before) << "\nto\n"
                                             << Describe(after);
    EXPECT_TRUE(after.view == before.view) << "what the window shows changed";
}

std::vector<std::string> TagsOf(const GameState& g, int side) {
    std::vector<std::string> tags;
    for (int i = 0; i < kCells; ++i) tags.push_back(GridTag(g.boards[side][i]));
    return tags;
}

std::vector<int> CodesOf(const GameState& g, int side) {
    std::vector<int> codes;
    for (int i = 0; i < kCells; ++i) codes.push_back(GridCode(g.boards[side][i], side));
    return codes;
}

}  // namespace vorlane::testing
