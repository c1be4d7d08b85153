// The game's timers: which are on and how often they tick. The rules
// enable, disable and re-time them; a front end runs them with real timers
// (or the virtual clock of game/timer_clock.h) and calls the tick of each.
#pragma once

#include <array>
#include <cstddef>

namespace vorlane {

enum class TimerId {
    ComputerPlacement,  // one step of the computer's placement per tick
    ComputerAttack,     // one computer shot per tick, until one reaches a fresh cell
    Blinker,            // blinks the prompt line while no battle is on
    MoveCount,          // recounts the cells fired at on each board
    AimRing,            // hides the ring until the battle begins, then shows it
};
inline constexpr int kTimerCount = 5;

struct Timer {
    bool enabled = false;
    int interval = 0;  // milliseconds

    bool operator==(const Timer&) const = default;
};

struct Timers {
    // As the window's design has them before start-up.
    std::array<Timer, kTimerCount> all = {{
        {false, 1},     // ComputerPlacement
        {true, 1000},   // ComputerAttack
        {true, 2000},   // Blinker
        {true, 10},     // MoveCount
        {true, 500},    // AimRing
    }};

    Timer& operator[](TimerId id) { return all[static_cast<std::size_t>(id)]; }
    const Timer& operator[](TimerId id) const { return all[static_cast<std::size_t>(id)]; }

    bool operator==(const Timers&) const = default;
};

}  // namespace vorlane
