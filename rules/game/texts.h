// Which text the game shows, by identity: an id and its arguments. The
// rules say which text; the English of each id is one row of the table in
// view/texts.cpp, which the window translates by id.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "game/fleet.h"

namespace vorlane {

// Row n of the text table (view/texts.cpp) describes id n.
enum class TextId : std::uint8_t {
    Empty,
    // Names and drawings, shown as they are in every language.
    GameName,       // the window's title
    GameTitle,      // the title over the status panel
    Player1,        // a side's short name: the boards' headers, the status panel,
    Player2,        // the sinkings and the move log
    MarkerWaiting,  // the turn marker of the side that waits ...
    MarkerToMove,   // ... and of the side to move
    LogShot,        // a line of the move log: the side and the cell
    // The turn line.
    TurnPlayer1,
    TurnComputer,
    GameOverPlayer1Wins,
    GameOverPlayer2Wins,
    // The prompt line.
    PlaceAircraftCarrier,  // at the start of a game
    PlaceCarrier,
    PlaceVorlane,
    PlaceSubmarine,
    PlaceDestroyer,
    PlacePatrolBoat,
    PickDirection,
    RefusedCellTaken,
    RefusedOffBoard,
    VorlaneCollided,
    Battle,
    CarrierDown,
    VorlaneDown,
    SubmarineDown,
    DestroyerDown,
    PatrolBoatDown,
    // The ships.
    Carrier,
    Vorlane,
    Submarine,
    Destroyer,
    PatrolBoat,
    // The levels.
    VeryEasy,
    Easy,
    Normal,
    Hard,
    VeryHard,
    Experimental,
    // The status and options panels.
    ComputerHeader,
    Wins,
    Losses,
    MovesMade,
    MoveLogHeading,
    MoveLogEmpty,
    LevelIncorrect,
    // The cells in words, for the screen reader.
    YourBoard,
    ComputersBoard,
    CellWater,
    CellAnchor,
    CellHit,
    CellMiss,
    CarrierHit,
    VorlaneHit,
    SubmarineHit,
    DestroyerHit,
    PatrolBoatHit,
    CarrierSunk,
    VorlaneSunk,
    SubmarineSunk,
    DestroyerSunk,
    PatrolBoatSunk,
};

inline constexpr int kTextIdCount = static_cast<int>(TextId::PatrolBoatSunk) + 1;

// An argument fills a placeholder %1, %2 ... of the text: a number, words
// shown as they are (a cell's name), or another text (a level's name).
using TextArg = std::variant<int, std::string, TextId>;

struct Text {
    TextId id = TextId::Empty;
    std::vector<TextArg> args;

    bool operator==(const Text&) const = default;
};

// The texts that come once per ship.
struct ShipTexts {
    TextId name;         // "Carrier"
    TextId placePrompt;  // "Place Your 'Carrier'."
    TextId down;         // "%1 'Carrier' is down!", %1 the side's short name
    TextId hitWords;     // "Carrier, hit"
    TextId sunkWords;    // "Carrier, sunk"
};

inline constexpr PerShip<ShipTexts> kShipTexts = {{{
    {TextId::Carrier, TextId::PlaceCarrier, TextId::CarrierDown, TextId::CarrierHit, TextId::CarrierSunk},
    {TextId::Vorlane, TextId::PlaceVorlane, TextId::VorlaneDown, TextId::VorlaneHit, TextId::VorlaneSunk},
    {TextId::Submarine, TextId::PlaceSubmarine, TextId::SubmarineDown, TextId::SubmarineHit,
     TextId::SubmarineSunk},
    {TextId::Destroyer, TextId::PlaceDestroyer, TextId::DestroyerDown, TextId::DestroyerHit,
     TextId::DestroyerSunk},
    {TextId::PatrolBoat, TextId::PlacePatrolBoat, TextId::PatrolBoatDown, TextId::PatrolBoatHit,
     TextId::PatrolBoatSunk},
}}};

// A side's short name: "P1" for the human, "P2" for the computer.
constexpr TextId SideName(int side) { return side == 0 ? TextId::Player1 : TextId::Player2; }

}  // namespace vorlane
