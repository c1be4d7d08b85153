// The odds' shading reads in order from lightness alone: with normal colour
// vision and as players who do not tell red from green see it.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "view/odds_scale.h"

namespace vorlane {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

double Linear(std::uint8_t v) {
    const double e = v / 255.0;
    return e <= 0.04045 ? e / 12.92 : std::pow((e + 0.055) / 1.055, 2.4);
}

// Relative luminance of a colour as a viewer whose cones `vision` maps
// linear RGB to sees it.
double Luminance(const Colour& c, const Matrix& vision) {
    const std::array<double, 3> in = {Linear(c.r), Linear(c.g), Linear(c.b)};
    std::array<double, 3> seen{};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) seen[i] += vision[i][j] * in[j];
    }
    return 0.2126 * seen[0] + 0.7152 * seen[1] + 0.0722 * seen[2];
}

// CIE lightness L* of a relative luminance: 0 black .. 100 white, where a
// difference of about 1 is the least a viewer tells apart.
double Lightness(const Colour& c, const Matrix& vision) {
    const double y = Luminance(c, vision);
    const double f = y > 216.0 / 24389 ? std::cbrt(y) : (24389.0 / 27 * y + 16) / 116;
    return 116 * f - 16;
}

struct Vision {
    const char* name;
    Matrix matrix;
};

// Normal vision, and the simulations of protanopia and deuteranopia of
// Machado, Oliveira and Fernandes (2009), at full severity.
constexpr Vision kVisions[] = {
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216},
       {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413},
       {-0.011820, 0.042940, 0.968881}}}},
};

TEST(OddsScale, GetsDarkerAsTheChanceGrowsForEveryColourVision) {
    for (const Vision& v : kVisions) {
        SCOPED_TRACE(v.name);
        // Steps of one percentage point: never lighter, beyond the
        // rounding of a colour to whole 8-bit channels.
        for (int k = 1; k <= 100; ++k) {
            EXPECT_LE(Lightness(OddsColour(k / 100.0), v.matrix),
                      Lightness(OddsColour((k - 1) / 100.0), v.matrix) + 0.5)
                << k << " %";
        }
        // Steps of five points: darker by at least what a viewer tells apart.
        for (int k = 5; k <= 100; k += 5) {
            EXPECT_LT(Lightness(OddsColour(k / 100.0), v.matrix),
                      Lightness(OddsColour((k - 5) / 100.0), v.matrix) - 1)
                << k << " %";
        }
        // The two ends far apart: contrast ratio of at least 7 to 1.
        const double pale = Luminance(OddsColour(0), v.matrix);
        const double dark = Luminance(OddsColour(1), v.matrix);
        EXPECT_GE((pale + 0.05) / (dark + 0.05), 7);
    }
}

// Chromaticity: where a colour lies whatever its lightness.
std::array<double, 2> Chromaticity(const Colour& c) {
    const double r = Linear(c.r), g = Linear(c.g), b = Linear(c.b);
    return {r / (r + g + b), g / (r + g + b)};
}

TEST(OddsScale, TurnsInHueAsWellAndClampsChancesOutsideZeroToOne) {
    const auto pale = Chromaticity(OddsColour(0));
    const auto middle = Chromaticity(OddsColour(0.25));
    const auto dark = Chromaticity(OddsColour(1));
    EXPECT_GT(std::hypot(pale[0] - dark[0], pale[1] - dark[1]), 0.2);
    EXPECT_GT(std::hypot(pale[0] - middle[0], pale[1] - middle[1]), 0.05);
    EXPECT_EQ(OddsColour(-0.5), OddsColour(0));
    EXPECT_EQ(OddsColour(1.5), OddsColour(1));
}

}  // namespace
}  // namespace vorlane
