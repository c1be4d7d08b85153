// The sound output through SDL's ALSA backend, with the ALSA default device
// set by a user configuration file: a device that plays (ALSA's null
// device, a stand-in for a sound card) and one that cannot open (as on a
// machine without a sound card). Either way nothing reaches the console.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "audio_check.h"
#include "sound/sound_output.h"

namespace vorlane {
namespace {

using namespace soundtest;

struct AlsaDevice {
    const char* name;
    const char* asoundrc;  // the user's ALSA configuration
    bool opens;
};

class ThroughAlsa : public ::testing::TestWithParam<AlsaDevice> {};

TEST_P(ThroughAlsa, OpensWhereTheDeviceWorksAndPrintsNothing) {
    const AlsaDevice& device = GetParam();
    TempFolder home;
    std::ofstream(home.Path() / ".asoundrc") << device.asoundrc;
    ::setenv("HOME", home.Path().c_str(), 1);
    ::unsetenv("XDG_CONFIG_HOME");
    ::setenv("SDL_AUDIODRIVER", "alsa", 1);

    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    {
        // Opened and closed at once: the null device takes sound as fast
        // as it comes, so SDL's mixer would keep a core busy while it is open.
        SoundOutput output(VORLANE_FX_DIR);
        EXPECT_EQ(output.Ready(), device.opens) << output.Error();
    }
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Devices, ThroughAlsa,
    ::testing::Values(AlsaDevice{"Playing", "pcm.!default { type null }\n", true},
                      AlsaDevice{"Missing",
                                 "pcm.!default { type plug slave.pcm \"vorlane_no_such_device\" }\n",
                                 false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vorlane
