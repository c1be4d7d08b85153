// The game's own sound files: each is there, decodes (the tunes are MP3)
// and is heard at the volume the game plays it at.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "audio_check.h"
#include "effect_cases.h"
#include "game/game_state.h"
#include "sound/sound_output.h"
#include "game/sound_requests.h"

namespace vorlane {
namespace {

using namespace soundtest;

// Enough of a long tune to show its level; the rest adds nothing.
constexpr std::size_t kComparedSamples = 2 * kRate * kChannels;

class GameFileHeard : public ::testing::TestWithParam<SoundEffectInfo> {};

TEST_P(GameFileHeard, DecodesAndIsHeardAtItsVolume) {
    const SoundEffectInfo& c = GetParam();
    const std::filesystem::path folder = VORLANE_FX_DIR;
    SeededRandom random{1};
    GameState game{random};
        const std::filesystem::path path = folder / kSoundEffects[Index(c.effect)].file;
    ASSERT_TRUE(std::filesystem::is_regular_file(path)) << path << " is not there";

    DiskRecording recording;
    auto output = std::make_unique<SoundOutput>(folder);
    ASSERT_TRUE(output->Ready()) << output->Error();
    output->SetUp();
    ASSERT_TRUE(output->Loaded(c.effect)) << path << " does not decode: " << Mix_GetError();

    // The file as the mixer decodes it, in the output's format.
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    ASSERT_NE(chunk, nullptr) << Mix_GetError();
    const auto* first = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    const Samples file(first, first + chunk->alen / sizeof(std::int16_t));
    Mix_FreeChunk(chunk);
    const std::size_t compared = std::min(file.size(), kComparedSamples);
    int peak = 0;
    for (std::int16_t s : file) peak = std::max(peak, std::abs(static_cast<int>(s)));
    ASSERT_GE(peak, 1024) << path << " is (nearly) silent";

    const std::uintmax_t before = recording.Recorded();
    PlaySound(game, c.effect);
    output->PlayAll(game.requests.sounds);
    ASSERT_TRUE(recording.WaitUntilRecorded(before + BytesOf(compared) + kSlackBytes));
    output.reset();
    const Samples heard = recording.Read();

    const auto start = FindStart(heard, file, c.volume, compared);
    ASSERT_TRUE(start) << path << " is not heard at volume " << c.volume;
    EXPECT_TRUE(HeardAt(heard, *start, file, c.volume, compared));
}

INSTANTIATE_TEST_SUITE_P(Files, GameFileHeard, ::testing::ValuesIn(kSoundEffects), CaseName);

}  // namespace
}  // namespace vorlane
