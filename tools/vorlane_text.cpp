// A terminal front end: renders what the window shows as text and forwards the
// player's commands to the game's events. It holds no rules of its own.
#include <cctype>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "arguments.h"
#include "autoplay/autoplay.h"
#include "game/sound_effects.h"
#include "view/texts.h"
#include "view/window_view.h"
#include "output_errors.h"

namespace {

using namespace vorlane;

const char* kHelp =
    "Commands: a cell such as C5 (column A-J, row 1-10) to click it,\n"
    "  level N (1 Very Easy .. 6 Experimental), new, print, help, quit.\n";

constexpr char kShipLetters[kShipCount] = {'C', 'V', 'S', 'D', 'P'};

// The cell as the window shows it: a hit, a miss, the anchor being placed,
// the letter of a ship the window shows there, or water.
char CellGlyph(const GameState& g, const WindowView& view, int side, int index) {
    switch (view.cells[side][index]) {
        case Picture::FGHit: return 'X';
        case Picture::FGMiss: return 'o';
        case Picture::Smoke: return '*';
        default: break;
    }
    const std::optional<Ship> ship = g.boards[side][index].ship;
    return ship && ShipShown(g, side, *ship) ? kShipLetters[static_cast<int>(*ship)] : '.';
}

void Render(const GameState& g) {
    const WindowView view = ViewOf(g);
    std::cout << "\n      " << English(view.boardHeader[kHuman].text) << "                    "
              << English(view.boardHeader[kComputer].text)
              << "\n     A B C D E F G H I J       A B C D E F G H I J\n";
    for (int line = 0; line < 10; ++line) {
        const std::string row = std::to_string(10 - line);
        std::cout << std::string(3 - row.size(), ' ') << row << ' ';
        for (int c = 0; c < 10; ++c) std::cout << ' ' << CellGlyph(g, view, kHuman, line * 10 + c);
        std::cout << "   " << std::string(3 - row.size(), ' ') << row;
        for (int c = 0; c < 10; ++c) std::cout << ' ' << CellGlyph(g, view, kComputer, line * 10 + c);
        std::cout << '\n';
    }
    std::cout << "  " << English(view.turnLine.text) << " | " << English(view.promptLine.text) << " | P1 "
              << English(view.wins[kHuman].text) << ", " << English(view.losses[kHuman].text) << "\n";
}

void ReportRequests(GameState& g) {
    for (const SoundRequest& s : g.requests.sounds) {
        const SoundEffectInfo* effect = FindSoundEffect(s.effect);
        std::cout << "  *" << (effect != nullptr ? effect->name : "sound") << "*\n";
    }
    for (const MessageBoxRequest& m : g.requests.messageBoxes) std::cout << "  [" << English(m.text) << "]\n";
    g.requests.sounds.clear();
    g.requests.messageBoxes.clear();
}

// Lets the computer's timers run until the game waits for the player.
void RunComputer(GameState& g, TimerClock& clock) {
    clock.Sync();
    for (int ticks = 0; ticks < 100000 && ComputerBusy(g); ++ticks) clock.Step(clock.Now() + 5000);
}

bool ParseCell(const std::string& text, int& index) {
    if (text.size() < 2 || text.size() > 3) return false;
    const int column = std::toupper(static_cast<unsigned char>(text[0])) - 'A';
    int row = 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
        row = row * 10 + (text[i] - '0');
    }
    if (column < 0 || column > 9 || row < 1 || row > 10) return false;
    index = IndexOf(row - 1, column);
    return true;
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Runs one typed line of words; false when it is not a command (the help
// follows). A command with a bad argument says what is wrong and changes
// nothing.
bool RunLine(GameState& g, const std::string& line, const std::vector<std::string>& words) {
    const std::string& command = words[0];
    int index = 0;
    if (command == "level") {
        try {
            if (words.size() != 2) throw tools::UsageError("level needs one number");
            SelectLevel(g, tools::ParseNumber<int>("level", words[1], 1, kLevelCount));
        } catch (const tools::UsageError& e) {
            std::cout << "  '" << line << "': " << e.what() << " (1 Very Easy .. 6 Experimental)\n";
        }
        return true;
    }
    if (words.size() != 1) return false;
    if (command == "quit" || command == "exit") {
        Exit(g);
    } else if (command == "new") {
        NewGame(g);
    } else if (command == "print") {
        PrintGrid(g);
        for (const std::string& printed : g.printedLines) std::cout << printed << '\n';
        CleanPrint(g);
    } else if (ParseCell(command, index)) {
        if (g.placing) {
            PlayerCellReleased(g, index);
        } else {
            ComputerCellReleased(g, index);
        }
    } else {
        return false;
    }
    return true;
}

}  // namespace

int main() {
    // The prompt is flushed below, where a failed write can be told.
    std::cin.tie(nullptr);
    ClockRandom random;
    GameState g(random);
    StartUp(g);
    TimerClock clock(g);
    std::cout << "Vorlane\n" << kHelp;
    Render(g);
    std::string line;
    while (!g.requests.quit) {
        std::cout << "> ";
        if (!tools::OutputWritten("vorlane-text")) return 1;
        if (!std::getline(std::cin, line)) break;
        const std::vector<std::string> words = Words(line);
        if (words.empty()) continue;
        if (!RunLine(g, line, words)) {
            std::cout << kHelp;
        } else {
            RunComputer(g, clock);
            ReportRequests(g);
            if (!g.requests.quit) Render(g);
        }
    }
    return tools::OutputWritten("vorlane-text") ? 0 : 1;
}
