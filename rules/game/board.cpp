/*
 * Names a cell for the move log; index 0 gives A10.
 */
#include "game/board.h"

namespace vorlane {

std::string CellName(int index) {
    return std::string(1, static_cast<char>('A' + ColumnOf(index))) + std::to_string(RowOf(index) + 1);
}

}  // namespace vorlane
