// The game's whole state: boards, fleets, phase and turn, score, the
// computer opponent's fields, and the few things the game tells the window
// that follow from no other field (the prompt, the blinker's phase, the
// ring, the timers, the move log, the print, the one-off requests). Every
// procedure of the game takes this one object; there are no globals. What
// the window shows is derived from it in one place (view/window_view.h).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/board.h"
#include "game/fleet.h"
#include "game/random.h"
#include "game/sound_effects.h"
#include "game/texts.h"
#include "game/timers.h"
#include "opponent/weight_grid.h"

namespace vorlane {

// Sides: 0 is player 1 ("P1", the human, the board at the top left), 1 is
// player 2 ("P2", the computer, the board at the bottom right). Per-side
// fields are indexed by side.
inline constexpr int kHuman = 0;
inline constexpr int kComputer = 1;

template <typename T>
using PerSide = std::array<T, 2>;

inline constexpr i16 kScoreLimit = 32767;

// The way a placed ship runs from its anchor cell: Up is toward row 9, the
// top of the screen.
enum class Heading : std::uint8_t { Up, Down, Right, Left };

struct ShipPlacement {
    int anchor = 0;  // cell index
    Heading heading = Heading::Right;

    bool operator==(const ShipPlacement&) const = default;
};

struct ShipState {
    i16 health = 0;     // cells not yet hit
    bool sunk = false;  // reported sunk (health 0 alone is not enough: see CheckSunkShips)
    std::optional<ShipPlacement> placement;  // where it lies, once placed

    bool operator==(const ShipState&) const = default;
};

// The ring that marks the computer's aim. Parked, it waits near the main
// window's top-left corner; otherwise it is centred on the human's cell
// `cell`.
struct AimRing {
    bool shown = false;
    bool parked = true;
    int cell = -1;

    bool operator==(const AimRing&) const = default;
};

// The move log: a record of the fresh shots, in the words of the original
// design (": 'P1' :: E6 :: :"). At program start it holds the line
// ": None :" before any shot; New Game empties it.
struct MoveLog {
    struct Shot {
        int side;  // who fired
        int cell;  // the cell index fired at
        bool operator==(const Shot&) const = default;
    };
    bool noneLine = true;
    std::vector<Shot> shots;

    bool operator==(const MoveLog&) const = default;
};

struct MessageBoxRequest {
    Text text;
    bool critical = false;
    bool operator==(const MessageBoxRequest&) const = default;
};

// What an event asks of the front end, once: it takes them after the event.
struct Requests {
    std::vector<SoundRequest> sounds;
    std::vector<MessageBoxRequest> messageBoxes;
    bool raiseMainWindow = false;  // show the main window in front again, with the ring over it
    bool quit = false;

    bool operator==(const Requests&) const = default;
};

struct GameState {
    explicit GameState(RandomSource& source) : random(&source) {}

    RandomSource* random;  // not owned

    PerSide<Board> boards;
    PerSide<PerShip<ShipState>> fleets;
    // The ship each side places next; nothing once its fleet stands.
    PerSide<std::optional<Ship>> shipToPlace;
    PerSide<bool> anchorSet{};

    // Phase and turn. The turn is kept in three flags, as the original design
    // has them, so that each routine reads the one it is known by: player1Turn
    // ("player 1 may act"), player2Turn (the turn markers' "player 2's turn")
    // and computerTurn (the computer's placement and attack). player2Turn
    // and computerTurn always hold the same value, and player1Turn the other
    // one. Only HandTurnTo (game/turn_handover.h) writes them, all three at
    // once; the game's invariants (fuzz/game_invariants.h) check that they
    // agree.
    bool placing = false;   // the fleets are being placed
    bool battleOn = false;  // shots may be fired
    bool player1Turn = false;
    bool player2Turn = false;
    bool computerTurn = false;

    int level = 0;        // 1 "Very Easy" .. 6 "Experimental"
    i16 huntParity = 0;   // the checkerboard colour the stronger levels search
    i16 targetCell = 0;   // the cell the computer has chosen
    // The cell a click or a pick acts on, and the anchor of a placement (in
    // the battle, the last cell fired at).
    i16 clickRow = 0, clickColumn = 0;
    i16 anchorRow = 0, anchorColumn = 0, anchorCell = 0;

    // Score, kept for the whole run.
    PerSide<i16> wins{}, losses{};
    // Cells fired at on each side's board, as the move counters last counted.
    PerSide<i16> cellsFiredAt{};

    // The computer opponent.
    bool targetMode = false;  // following hits rather than searching
    WeightGrid weights;
    int voidShotsInRow = 0;               // in the current computer turn
    long long turnBoundReplacements = 0;  // picks the turn bound replaced, in this run

    // What the game tells the window beyond the fields above.
    Text prompt{TextId::PlaceAircraftCarrier};
    bool promptLit = false;          // the blinker's phase: the prompt line red
    std::optional<int> turnShown;    // whose turn the panel last showed (ShowTurn)
    AimRing aimRing;
    Timers timers;
    MoveLog moveLog;
    std::vector<std::string> printedLines;  // on the window's surface
    Requests requests;

    bool operator==(const GameState&) const = default;
};

bool FleetSunk(const GameState& g, int side);
// The winner of a finished game (neither placing nor battle on, a fleet
// sunk); nothing while a game goes on.
std::optional<int> Winner(const GameState& g);

// clickRow and clickColumn of a cell index.
void SetClickCell(GameState& g, int index);

}  // namespace vorlane
