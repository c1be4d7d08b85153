// The game's sound effects as test cases: one case per row of the table.
#pragma once

#include <cctype>
#include <string>

#include <gtest/gtest.h>

#include "game/sound_effects.h"

namespace vorlane::soundtest {

// "defeat tune" -> "DefeatTune": a test case's name from the effect's.
inline std::string CaseName(const ::testing::TestParamInfo<SoundEffectInfo>& info) {
    std::string name;
    bool upper = true;
    for (const char* c = info.param.name; *c != '\0'; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c)) == 0) {
            upper = true;
            continue;
        }
        name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
        upper = false;
    }
    return name;
}

inline std::size_t Index(SoundEffect effect) { return static_cast<std::size_t>(effect); }

}  // namespace vorlane::soundtest

namespace vorlane {
// Test failures show an effect by its name.
inline void PrintTo(const SoundEffectInfo& effect, std::ostream* os) { *os << effect.name; }
}  // namespace vorlane
