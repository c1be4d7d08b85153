#include "view/odds_scale.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vorlane {
namespace {

// The scale is laid out in the Oklab colour space (lightness L, and a, b),
// where equal steps look about equally far apart: from the pale end to the
// dark one, L falls evenly, the chroma grows and the hue turns from yellow
// through red to violet.
constexpr double kPaleLightness = 0.96, kDarkLightness = 0.34;
constexpr double kPaleChroma = 0.07, kDarkChroma = 0.17;
constexpr double kPaleHue = 100, kDarkHue = -65;  // degrees

struct Rgb {
    double r, g, b;  // linear light
};

Rgb LinearOfOklab(double lightness, double a, double b) {
    const double l = std::pow(lightness + 0.3963377774 * a + 0.2158037573 * b, 3);
    const double m = std::pow(lightness - 0.1055613458 * a - 0.0638541728 * b, 3);
    const double s = std::pow(lightness - 0.0894841775 * a - 1.2914855480 * b, 3);
    return {4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s,
            -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s,
            -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s};
}

bool Shown(const Rgb& c) {
    constexpr double slack = 1e-9;
    return std::min({c.r, c.g, c.b}) >= -slack && std::max({c.r, c.g, c.b}) <= 1 + slack;
}

// The colour of that lightness and hue with the most chroma up to
// `chroma` that a screen shows: lightness and hue stay as they are.
Rgb Fit(double lightness, double chroma, double hue) {
    const double radians = hue * std::numbers::pi / 180;
    const auto at = [&](double c) {
        return LinearOfOklab(lightness, c * std::cos(radians), c * std::sin(radians));
    };
    if (Shown(at(chroma))) return at(chroma);
    double low = 0, high = chroma;
    for (int k = 0; k < 30; ++k) {
        const double mid = (low + high) / 2;
        (Shown(at(mid)) ? low : high) = mid;
    }
    return at(low);
}

std::uint8_t Encoded(double linear) {
    const double v = std::clamp(linear, 0.0, 1.0);
    const double e = v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
    return static_cast<std::uint8_t>(std::lround(e * 255));
}

}  // namespace

Colour OddsColour(double chance) {
    // The square root gives the low chances of an open board, where most
    // cells lie, more of the scale.
    const double t = std::sqrt(std::clamp(chance, 0.0, 1.0));
    const auto along = [t](double pale, double dark) { return pale + (dark - pale) * t; };
    const Rgb c = Fit(along(kPaleLightness, kDarkLightness), along(kPaleChroma, kDarkChroma),
                      along(kPaleHue, kDarkHue));
    return Colour::Rgb(Encoded(c.r), Encoded(c.g), Encoded(c.b));
}

}  // namespace vorlane
