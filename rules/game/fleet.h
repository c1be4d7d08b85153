// The fleet table: the five ships in placement order, which is also the
// order of every per-ship list in the game.
#pragma once

#include <array>
#include <cstdint>

namespace vorlane {

using i16 = std::int16_t;

enum class Ship : std::uint8_t { Carrier = 0, Vorlane, Submarine, Destroyer, PatrolBoat };

inline constexpr int kShipCount = 5;

// A value per ship, indexed by Ship (PerShip<T>::operator[] takes a Ship).
template <typename T>
struct PerShip {
    std::array<T, kShipCount> of{};

    T& operator[](Ship s) { return of[static_cast<std::size_t>(s)]; }
    const T& operator[](Ship s) const { return of[static_cast<std::size_t>(s)]; }
    auto begin() { return of.begin(); }
    auto end() { return of.end(); }
    auto begin() const { return of.begin(); }
    auto end() const { return of.end(); }
    bool operator==(const PerShip&) const = default;
};

struct ShipClass {
    Ship ship;
    int length;
    // How the Print Grid record names the ship: its code on a board while
    // the cell is not hit, and its word among the board-1 cells' tags.
    i16 gridCode;
    const char* gridTag;
};

inline constexpr std::array<ShipClass, kShipCount> kFleet = {{
    {Ship::Carrier, 5, 1, "Carrier"},
    {Ship::Vorlane, 4, 2, "Vorlane"},
    {Ship::Submarine, 3, 3, "Submarine"},
    {Ship::Destroyer, 3, 4, "Destroyer"},
    {Ship::PatrolBoat, 2, 5, "PatrolBoat"},
}};

constexpr const ShipClass& ClassOf(Ship s) { return kFleet[static_cast<std::size_t>(s)]; }
constexpr int LengthOf(Ship s) { return ClassOf(s).length; }
// The ship placed after `s`; the Patrol Boat is the last.
constexpr Ship NextShip(Ship s) { return static_cast<Ship>(static_cast<int>(s) + 1); }

}  // namespace vorlane
