#include "window/cell_texts.h"

#include "view/cell_reading.h"
#include "window/board_widget.h"
#include "window/game_texts.h"

namespace vorlane::qt {
namespace {

void Append(std::string& key, int value) { key.append(reinterpret_cast<const char*>(&value), sizeof value); }

// Everything a cell's words are made of that can change: the cells'
// pictures, the ship pictures' places and visibility and the fleet status
// labels' colours. (The cell names are set at start-up, before the first
// update.)
std::string WordsKey(const GameState& g) {
    const WindowModel& w = g.Window;
    std::string key;
    for (const auto* board : {&w.imgWater, &w.imgWater2}) {
        for (const PictureCell& cell : *board) key.push_back(static_cast<char>(cell.Picture));
    }
    for (const ShipInfo& info : Fleet) {
        for (const auto* pictures : {&HorizontalPicture(w, info.ship), &VerticalPicture(w, info.ship)}) {
            for (const ImageBox& box : *pictures) {
                for (int v : {box.Left, box.Top, box.Width, box.Height, box.Visible ? 1 : 0}) Append(key, v);
            }
        }
        for (const Label& label : StatusLabel(w, info.ship)) {
            const Colour& c = label.BackColor;
            key.append({static_cast<char>(c.kind), static_cast<char>(c.r), static_cast<char>(c.g),
                        static_cast<char>(c.b)});
        }
    }
    return key;
}

// The words in the player's language; the cell's name stays as the move
// log writes it.
CellWords WordsOf(const CellReading& reading) {
    const QString cellName = QString::fromStdString(reading.Cell);
    const QString name = cellName + ", " + Shown(reading.State);
    return {name, Shown(reading.Board) + ", " + name, cellName};
}

}  // namespace

void CellTexts::Update(const GameState& g, const Boards& cells) {
    std::string key = WordsKey(g);
    if (key == shown_) return;
    shown_ = std::move(key);
    for (int board = 0; board < 2; ++board) {
        // The board tells assistive technology of the words that changed.
        for (int i = 0; i < kCells; ++i) cells[board]->SetCellWords(i, WordsOf(ReadCell(g, board, i)));
    }
}

}  // namespace vorlane::qt
