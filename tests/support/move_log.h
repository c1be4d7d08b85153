// Reading the move log: its lines, and what a shot's line names. Header
// only, so every test program that plays games can read its log.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vorlane::testing {

// The log's lines without their closing "\r\n". Text after the last line
// break, a line never closed, comes last, and `closed` is then false.
struct MoveLogLines {
    std::vector<std::string> lines;
    bool closed = true;
};
inline MoveLogLines SplitMoveLog(const std::string& log) {
    MoveLogLines out;
    std::size_t start = 0;
    while (start < log.size()) {
        const std::size_t end = log.find("\r\n", start);
        if (end == std::string::npos) {
            out.lines.push_back(log.substr(start));
            out.closed = false;
            break;
        }
        out.lines.push_back(log.substr(start, end - start));
        start = end + 2;
    }
    return out;
}

// A shot's line, such as ": 'P1' :: C5 :: :": who fired ("P1" or "P2")
// and the name of the cell; nothing for any other line.
struct ShotLine {
    std::string player;
    std::string cell;
};
inline std::optional<ShotLine> ParseShotLine(const std::string& line) {
    const std::string tail = " :: :";
    constexpr std::size_t kHead = 10;  // ": 'P1' :: "
    if (line.size() < kHead + tail.size()) return std::nullopt;
    const std::string head = line.substr(0, kHead);
    if (head != ": 'P1' :: " && head != ": 'P2' :: ") return std::nullopt;
    if (line.compare(line.size() - tail.size(), tail.size(), tail) != 0) return std::nullopt;
    return ShotLine{head.substr(3, 2), line.substr(kHead, line.size() - kHead - tail.size())};
}

}  // namespace vorlane::testing
