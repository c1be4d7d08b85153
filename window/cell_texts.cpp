#include "window/cell_texts.h"

#include "window/board_widget.h"
#include "window/game_texts.h"

namespace vorlane::qt {
namespace {

// The words in the player's language; the cell's name stays as the move
// log writes it.
CellWords WordsOf(const CellReading& reading, const std::optional<Text>& aid) {
    const QString cellName = QString::fromStdString(reading.cell);
    const QString name = cellName + ", " + Shown(reading.state);
    QString description = Shown(reading.board) + ", " + name;
    if (aid) description += ", " + Shown(*aid);
    return {name, description, cellName};
}

}  // namespace

void CellTexts::Update(const GameState& g, const WindowView& view, const Boards& cells) {
    Readings readings;
    for (int board = 0; board < 2; ++board) {
        for (int i = 0; i < kCells; ++i) readings[board][i] = {ReadCell(g, board, i), AidWords(view, board, i)};
    }
    for (int board = 0; board < 2; ++board) {
        for (int i = 0; i < kCells; ++i) {
            // The board tells assistive technology of the words that changed.
            if (!shown_ || (*shown_)[board][i] != readings[board][i]) {
                cells[board]->SetCellWords(i, WordsOf(readings[board][i].cell, readings[board][i].aid));
            }
        }
    }
    shown_ = std::move(readings);
}

}  // namespace vorlane::qt
