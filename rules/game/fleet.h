// The fleet table: ships in placement order, which is also the order of
// every per-ship list in the game.
#pragma once

#include <array>
#include <cstdint>

namespace vorlane {

using i16 = std::int16_t;

enum class Ship : int { Carrier = 0, Vorlane, Submarine, Destroyer, PatrolBoat };

inline constexpr int kShipCount = 5;

struct ShipInfo {
    Ship ship;
    int Length;
    i16 Code;             // written on the board while the cell is not hit
    const char* Tag;      // tag text of the cells it covers
    const char* Caption;  // status label caption, and the name in messages
    const char* Prompt;   // prompt line while this ship is to be placed
    const char* SunkMessage[2];  // per side, shown in the prompt line
};

inline constexpr std::array<ShipInfo, kShipCount> Fleet = {{
    {Ship::Carrier, 5, 1, "Carrier", "Carrier", "Place Your 'Carrier'.",
     {"P1 'Carrier' is down!", "P2 'Carrier' is down!"}},
    {Ship::Vorlane, 4, 2, "Vorlane", "Vorlane", "Place Your 'Vorlane'.",
     {"P1 'Vorlane' is down!", "P2 'Vorlane' is down!"}},
    {Ship::Submarine, 3, 3, "Submarine", "Submarine", "Place Your 'Submarine'.",
     {"P1 'Submarine' is down!", "P2 'Submarine' is down!"}},
    {Ship::Destroyer, 3, 4, "Destroyer", "Destroyer", "Place Your 'Destroyer'.",
     {"P1 'Destroyer' is down!", "P2 'Destroyer' is down!"}},
    {Ship::PatrolBoat, 2, 5, "PatrolBoat", "Patrol Boat", "Place Your 'Patrol Boat'.",
     {"P1 'Patrol Boat' is down!", "P2 'Patrol Boat' is down!"}},
}};

constexpr const ShipInfo& InfoOf(Ship s) { return Fleet[static_cast<int>(s)]; }

// Ship for a board code 1..5.
constexpr Ship ShipOfCode(int code) { return static_cast<Ship>(code - 1); }

// Cell codes of the integer boards.
namespace code {
inline constexpr i16 Water = 0;
inline constexpr i16 Hit = 6;
inline constexpr i16 Miss = 7;
inline constexpr i16 DeadBoard1 = -1;
inline constexpr i16 DeadBoard2 = -2;
}  // namespace code

constexpr bool IsShipCode(int c) { return c >= 1 && c <= 5; }
// A cell that a shot has already reached: hit, miss or part of a sunk ship.
constexpr bool IsFiredAt(int c) { return c == code::Hit || c == code::Miss || c < 0; }

}  // namespace vorlane
