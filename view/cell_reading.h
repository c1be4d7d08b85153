// What a player can read off a board cell, in words: the board, the cell's
// name as the move log writes it and what the cell shows. It is made only
// from what the window shows, so the computer's ships stay unreadable until
// the window shows them. Assistive technology and tooltips use it.
#pragma once

#include <string>

#include "game/game_state.h"

namespace vorlane {

struct CellReading {
    std::string Board;  // "Your board", "Computer's board"
    std::string Cell;   // "E6"
    // "water", "anchor", "hit", "miss", or the name of the ship the window
    // shows there, alone or with "hit" or "sunk" ("Carrier, sunk").
    std::string State;
    // The window reads them, in the player's language, as the cell's name
    // "E6, Carrier, hit" and its description "Your board, E6, Carrier, hit".
};

// Board 0 is the human's (imgWater), board 1 the computer's (imgWater2).
CellReading ReadCell(const GameState& g, int board, int index);

// "Your board", "Computer's board".
const char* BoardName(int board);

// The board the human acts on next: 0 while placing the fleet, 1 in the
// battle, -1 when no move of the human's is due (the computer placing its
// fleet, a game over).
int BoardInPlay(const GameState& g);

}  // namespace vorlane
