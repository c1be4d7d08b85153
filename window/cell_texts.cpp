#include "window/cell_texts.h"

#include "window/cell_widget.h"
#include "window/game_texts.h"

namespace vorlane::qt {
namespace {

void SetWords(CellWidget* cell, const CellReading& reading) {
    // The words in the player's language; the cell's name stays as the
    // move log writes it.
    const QString cellName = QString::fromStdString(reading.cell);
    const QString name = cellName + ", " + Shown(reading.state);
    const QString description = Shown(reading.board) + ", " + name;
    // Setting a name or description tells assistive technology it changed.
    if (cell->accessibleName() != name) cell->setAccessibleName(name);
    if (cell->accessibleDescription() != description) cell->setAccessibleDescription(description);
    if (cell->toolTip() != cellName) cell->setToolTip(cellName);
}

}  // namespace

void CellTexts::Update(const GameState& g, const Boards& cells) {
    Readings readings;
    for (int board = 0; board < 2; ++board) {
        for (int i = 0; i < kCells; ++i) readings[board][i] = ReadCell(g, board, i);
    }
    for (int board = 0; board < 2; ++board) {
        for (int i = 0; i < kCells; ++i) {
            if (!shown_ || (*shown_)[board][i] != readings[board][i]) SetWords(cells[board][i], readings[board][i]);
        }
    }
    shown_ = std::move(readings);
}

}  // namespace vorlane::qt
