// A terminal front end: renders the window model as text and forwards the
// player's commands to the game's events. It holds no rules of its own.
#include <cctype>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "arguments.h"
#include "autoplay/autoplay.h"
#include "view/sound_effects.h"
#include "output_errors.h"

namespace {

using namespace vorlane;

const char* kHelp =
    "Commands: a cell such as C5 (column A-J, row 1-10) to click it,\n"
    "  level N (1 Very Easy .. 6 Experimental), new, print, help, quit.\n";

char ShipLetter(const std::string& tag) {
    if (tag == "Carrier") return 'C';
    if (tag == "Vorlane") return 'V';
    if (tag == "Submarine") return 'S';
    if (tag == "Destroyer") return 'D';
    if (tag == "PatrolBoat") return 'P';
    return '.';
}

// Whether a ship picture of `side` for this tag is shown on its board.
bool ShipShown(WindowModel& w, const std::string& tag, int side) {
    for (const ShipInfo& info : Fleet) {
        if (tag == info.Tag) {
            return HorizontalPicture(w, info.ship)[side].Visible ||
                   VerticalPicture(w, info.ship)[side].Visible;
        }
    }
    return false;
}

char CellGlyph(WindowModel& w, const PictureCell& cell, int side) {
    switch (cell.Picture) {
        case Picture::FGHit: return 'X';
        case Picture::FGMiss: return 'o';
        case Picture::Smoke: return '*';
        default: break;
    }
    return ShipShown(w, cell.Tag, side) ? ShipLetter(cell.Tag) : '.';
}

void Render(WindowModel& w) {
    std::cout << "\n      " << w.lblP1Area.Caption << "                    " << w.lblP2Area.Caption
              << "\n     A B C D E F G H I J       A B C D E F G H I J\n";
    for (int line = 0; line < 10; ++line) {
        const std::string row = std::to_string(10 - line);
        std::cout << std::string(3 - row.size(), ' ') << row << ' ';
        for (int c = 0; c < 10; ++c) std::cout << ' ' << CellGlyph(w, w.imgWater[line * 10 + c], 0);
        std::cout << "   " << std::string(3 - row.size(), ' ') << row;
        for (int c = 0; c < 10; ++c) std::cout << ' ' << CellGlyph(w, w.imgWater2[line * 10 + c], 1);
        std::cout << '\n';
    }
    std::cout << "  " << w.lbl1.Caption << " | " << w.lbl2.Caption << " | P1 " << w.lblP1Wins.Caption
              << ", " << w.lblP1Losses.Caption << "\n";
}

void ReportSounds(WindowModel& w) {
    for (const SoundRequest& s : w.Sounds) {
        const SoundEffectInfo* effect = FindSoundEffect(s.Player);
        std::cout << "  *" << (effect != nullptr ? effect->Name : "sound") << "*\n";
    }
    w.Sounds.clear();
    for (const MessageBoxRequest& m : w.MessageBoxes) std::cout << "  [" << m.Text << "]\n";
    w.MessageBoxes.clear();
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
            SelectDifficulty(g, tools::ParseNumber<int>("level", words[1], 1, kLevelCount));
        } catch (const tools::UsageError& e) {
            std::cout << "  '" << line << "': " << e.what() << " (1 Very Easy .. 6 Experimental)\n";
        }
        return true;
    }
    if (words.size() != 1) return false;
    if (command == "quit" || command == "exit") {
        mnuExit_Click(g);
    } else if (command == "new") {
        mnuReset_Click(g);
    } else if (command == "print") {
        mnuGrid_Click(g);
        for (const std::string& printed : g.Window.PrintedLines) std::cout << printed << '\n';
        mnuCls_Click(g);
    } else if (ParseCell(command, index)) {
        if (g.PlacementPhase) {
            imgWater_MouseUp(g, index);
        } else {
            imgWater2_MouseUp(g, index);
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
    Form_Load(g);
    TimerClock clock(g);
    std::cout << "Vorlane\n" << kHelp;
    Render(g.Window);
    std::string line;
    while (!g.Window.QuitRequested) {
        std::cout << "> ";
        if (!tools::OutputWritten("vorlane-text")) return 1;
        if (!std::getline(std::cin, line)) break;
        const std::vector<std::string> words = Words(line);
        if (words.empty()) continue;
        if (!RunLine(g, line, words)) {
            std::cout << kHelp;
        } else {
            RunComputer(g, clock);
            ReportSounds(g.Window);
            if (!g.Window.QuitRequested) Render(g.Window);
        }
    }
    return tools::OutputWritten("vorlane-text") ? 0 : 1;
}
