#include "window/cell_texts.h"

#include "view/cell_reading.h"
#include "window/cell_widget.h"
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

void SetIfChanged(CellWidget* cell, const CellReading& reading) {
    // The words in the player's language; the cell's name stays as the
    // move log writes it.
    const QString cellName = QString::fromStdString(reading.Cell);
    const QString state = Shown(reading.State);
    const QString name = cellName + ", " + state;
    const QString description = Shown(reading.Board) + ", " + name;
    const QString tip = QString::fromStdString(reading.Cell);
    // Setting a name or description tells assistive technology it changed.
    if (cell->accessibleName() != name) cell->setAccessibleName(name);
    if (cell->accessibleDescription() != description) cell->setAccessibleDescription(description);
    if (cell->toolTip() != tip) cell->setToolTip(tip);
}

}  // namespace

void CellTexts::Update(const GameState& g, const Boards& cells) {
    std::string key = WordsKey(g);
    if (key == shown_) return;
    shown_ = std::move(key);
    for (int board = 0; board < 2; ++board) {
        for (int i = 0; i < kCells; ++i) SetIfChanged(cells[board][i], ReadCell(g, board, i));
    }
}

}  // namespace vorlane::qt
