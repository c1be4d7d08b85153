// What a player can read off a board cell, in words: the board, the cell's
// name as the move log writes it and what the cell shows. It says only what
// the window shows, so the computer's ships stay unreadable until the
// window shows them. Assistive technology and tooltips use it.
#pragma once

#include <string>

#include "game/game_state.h"
#include "game/texts.h"

namespace vorlane {

struct CellReading {
    Text board;        // "Your board", "Computer's board"
    std::string cell;  // "E6"
    // "water", "anchor", "hit", "miss", or the name of the ship the window
    // shows there, alone or with "hit" or "sunk" ("Carrier, sunk").
    Text state;
    // The window reads them, in the player's language, as the cell's name
    // "E6, Carrier, hit" and its description "Your board, E6, Carrier, hit".

    bool operator==(const CellReading&) const = default;
};

// Board 0 is the human's, board 1 the computer's.
CellReading ReadCell(const GameState& g, int board, int index);

// "Your board", "Computer's board".
TextId BoardName(int board);

// The board the human acts on next: 0 while placing the fleet, 1 in the
// battle, -1 when no move of the human's is due (the computer placing its
// fleet, a game over).
int BoardInPlay(const GameState& g);

}  // namespace vorlane
