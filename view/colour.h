// Colours of the window's labels and buttons: plain (red, green, blue), or
// one of the system colours that the front end's palette resolves.
#pragma once

#include <cstdint>

namespace vorlane {

struct Colour {
    // The system colours are resolved by the front end's palette.
    enum class Kind : std::uint8_t { Rgb, WindowBackground, WindowText, ButtonFace };
    Kind kind = Kind::Rgb;
    std::uint8_t r = 0, g = 0, b = 0;

    static constexpr Colour Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        return {Kind::Rgb, r, g, b};
    }
    static constexpr Colour System(Kind k) { return {k, 0, 0, 0}; }
    constexpr bool operator==(const Colour&) const = default;
};

namespace colour {
inline constexpr Colour Black = Colour::Rgb(0, 0, 0);
inline constexpr Colour White = Colour::Rgb(255, 255, 255);
inline constexpr Colour Red = Colour::Rgb(255, 0, 0);
inline constexpr Colour Green = Colour::Rgb(0, 255, 0);
inline constexpr Colour DarkGrey = Colour::Rgb(64, 64, 64);
inline constexpr Colour WindowBackground = Colour::System(Colour::Kind::WindowBackground);
inline constexpr Colour WindowText = Colour::System(Colour::Kind::WindowText);
inline constexpr Colour ButtonFace = Colour::System(Colour::Kind::ButtonFace);
}  // namespace colour

}  // namespace vorlane
