/*
 * Builds the diagnostic print as text lines kept in the game state: one parity line, ten lines for
 * each board (human's first, then the computer's), and ten lines of the human's cell tags, 31 in
 * all. GridReport assembles the lines from GridCode and GridTag, PrintGrid stores them in
 * printedLines, and CleanPrint empties that list again.
 */
#include "game/grid_print.h"

namespace vorlane {
namespace {

// Sign position (blank or minus), digits, one blank.
void AppendNumber(std::string& line, int v) {
    // Every number takes a sign slot, then its digits, then a blank; e.g. -2 becomes "-2 " and 7
    // becomes " 7 ".
    line += v < 0 ? '-' : ' ';
    line += std::to_string(v < 0 ? -v : v);
    line += ' ';
}

std::vector<std::string> GridReport(const GameState& g) {
    std::vector<std::string> lines;
    std::string parity;
    AppendNumber(parity, g.huntParity);
    lines.push_back(parity);
    for (int side = 0; side < 2; ++side) {
        // Rows run from 9 down to 0, so the first line of each board is row 9.
        for (int row = 9; row >= 0; --row) {
            std::string line;
            for (int column = 0; column < kBoardSide; ++column) {
                AppendNumber(line, GridCode(g.boards[side](row, column), side));
            }
            lines.push_back(std::move(line));
        }
    }
    for (int row = 9; row >= 0; --row) {
        std::string line;
        for (int column = 0; column < kBoardSide; ++column) {
            line += GridTag(g.boards[kHuman](row, column));
            line += ' ';
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace

int GridCode(const Cell& cell, int side) {
    switch (cell.mark) {
        case Mark::Unfired: return cell.ship ? ClassOf(*cell.ship).gridCode : 0;
        case Mark::Hit: return 6;
        case Mark::Miss: return 7;
        // A sunk cell's code depends only on the board it lies on, not on which ship it held.
        case Mark::Sunk: return side == kHuman ? -1 : -2;
    }
    // Reached only for a mark value outside the four enumerators.
    return 0;
}

const char* GridTag(const Cell& cell) {
    if (cell.ship) return ClassOf(*cell.ship).gridTag;
    return cell.mark == Mark::Miss ? "Miss" : "Void";
}

void CleanPrint(GameState& g) { g.printedLines.clear(); }

void PrintGrid(GameState& g) { g.printedLines = GridReport(g); }

}  // namespace vorlane
