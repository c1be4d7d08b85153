/*
 * Implements two menu commands that either replace or clear the window's printed lines. The report
 * holds the parity, then each board as ten rows from row 9 down, then the water cells' tags in the
 * same row order, one line per row.
 */
#include "view/grid_print.h"

namespace vorlane {
namespace {

// Sign position (blank or minus), digits, one blank.
void AppendNumber(std::string& line, int v) {
    // Each value gets a sign column: -3 becomes "-3 " and 12 becomes " 12 ".
    line += v < 0 ? '-' : ' ';
    line += std::to_string(v < 0 ? -v : v);
    line += ' ';
}

std::vector<std::string> BoardLines(const IntBoard& board) {
    std::vector<std::string> lines;
    // Row 9 prints first, so row 0 ends up at the bottom.
    for (int row = 9; row >= 0; --row) {
        std::string line;
        for (int column = 0; column < kBoardSide; ++column) AppendNumber(line, board(row, column));
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<std::string> GridReport(const GameState& g) {
    std::vector<std::string> lines;
    std::string parity;
    AppendNumber(parity, g.HuntParity);
    lines.push_back(parity);
    // Board1 comes before Board2, so after the parity line the first ten rows are Board1's.
    for (const IntBoard* board : {&g.Board1, &g.Board2}) {
        for (std::string& line : BoardLines(*board)) lines.push_back(std::move(line));
    }
    for (int row = 9; row >= 0; --row) {
        std::string line;
        for (int column = 0; column < kBoardSide; ++column) {
            line += g.Window.imgWater[IndexOf(row, column)].Tag;
            line += ' ';
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace

void mnuCls_Click(GameState& g) { g.Window.PrintedLines.clear(); }

void mnuGrid_Click(GameState& g) { g.Window.PrintedLines = GridReport(g); }

}  // namespace vorlane
