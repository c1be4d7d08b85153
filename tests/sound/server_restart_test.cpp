// The sound output through a private PulseAudio that is killed (KILL or
// TERM) and started again a second later, many times over, at each moment
// of the output's life: while a hit sounds, at rest after it, as the mixer
// goes to sleep and while it sleeps. The game goes on asking for hits the
// whole time, also while the server is away. After every restart the first
// hit asked for once the server is up is heard. Deadlines are guards
// against a hang; the times measured are printed, not asserted.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "audio_check.h"
#include "sound_server.h"
#include "sound/sound_output.h"
#include "game/sound_effects.h"

namespace vorlane {
namespace {

using namespace soundtest;
using Clock = std::chrono::steady_clock;

constexpr int kHitVolume = 35;
constexpr double kHitSeconds = 1;
constexpr double kGuardSeconds = 30;

// The moment of the output's life at which the server goes.
enum class Moment { WhileAHitSounds, AtRestAfterIt, AsTheMixerSleeps, WhileTheMixerSleeps };

const char* Name(Moment m) {
    switch (m) {
        case Moment::WhileAHitSounds: return "while a hit sounds";
        case Moment::AtRestAfterIt: return "at rest after a hit";
        case Moment::AsTheMixerSleeps: return "as the mixer goes to sleep";
        case Moment::WhileTheMixerSleeps: return "while the mixer sleeps";
    }
    return "";
}

// The first sample of sound at or after `from`, if any.
std::optional<std::size_t> SoundFrom(const Samples& recording, std::size_t from) {
    const auto first = std::find_if(recording.begin() + static_cast<std::ptrdiff_t>(std::min(from, recording.size())),
                                    recording.end(), [](std::int16_t s) { return s != 0; });
    if (first == recording.end()) return std::nullopt;
    return static_cast<std::size_t>(first - recording.begin());
}

class ServerRestarts : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
        ASSERT_TRUE(server.Start());
        ::setenv("PULSE_SERVER", server.Address().c_str(), 1);
        WriteWav(fx.Path() / FindSoundEffect(SoundEffect::Explosion)->file, hit);
        output = std::make_unique<SoundOutput>(fx.Path());
        output->SetUp();
    }

    void AskForAHit() { output->Play({SoundEffect::Explosion, kHitVolume}); }

    // Asks for a hit; whether the recorder hears it.
    bool HearAHit(const PrivateSoundServer::Recorder& recorder) {
        const std::size_t before = recorder.Read().size();
        AskForAHit();
        return WaitFor([&] { return SoundFrom(recorder.Read(), before).has_value(); }, kGuardSeconds);
    }

    TempFolder fx;
    PrivateSoundServer server;
    const Samples hit = Ramp(static_cast<int>(kRate * kHitSeconds), 20000);
    std::unique_ptr<SoundOutput> output;
};

TEST_F(ServerRestarts, AtEveryMomentTheFirstHitOnceTheServerIsUpIsHeard) {
    constexpr int kRounds = 3;  // of each moment and signal: 24 restarts
    const Moment moments[] = {Moment::WhileAHitSounds, Moment::AtRestAfterIt, Moment::AsTheMixerSleeps,
                              Moment::WhileTheMixerSleeps};
    int restarts = 0, heard = 0;
    std::vector<double> times;
    for (int round = 0; round < kRounds; ++round) {
        for (const Moment moment : moments) {
            for (const int signal : {SIGKILL, SIGTERM}) {
                SCOPED_TRACE(std::string(Name(moment)) + (signal == SIGKILL ? ", KILL" : ", TERM") + ", round " +
                             std::to_string(round + 1));
                {
                    // A hit, heard whole.
                    PrivateSoundServer::Recorder recorder(server, fx.Path() / "before.raw");
                    ASSERT_TRUE(recorder.WaitUntilRecording());
                    ASSERT_TRUE(HearAHit(recorder)) << "the hit before the restart is not heard";
                    const auto soundedAt = Clock::now();
                    const auto after = [&](double seconds) {
                        std::this_thread::sleep_until(soundedAt + std::chrono::duration<double>(seconds));
                    };
                    switch (moment) {
                        case Moment::WhileAHitSounds: after(0.3); break;
                        case Moment::AtRestAfterIt: after(2.0); break;
                        case Moment::AsTheMixerSleeps: after(3.0); break;
                        case Moment::WhileTheMixerSleeps:
                            ASSERT_TRUE(WaitFor([&] { return output->Resting(); }, kGuardSeconds));
                            after(4.5);
                            break;
                    }
                }
                server.Kill(signal);
                ++restarts;
                // A hit asked for while the server is away.
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
                AskForAHit();
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
                ASSERT_TRUE(server.Start());

                // The first hit is asked for as soon as the server is up;
                // the recorder connects meanwhile, and hears at least the
                // rest of the hit's second. The time from asking until the
                // output's stream is on the server is the figure printed.
                PrivateSoundServer::Recorder recorder(server, fx.Path() / "after.raw");
                const auto asked = Clock::now();
                AskForAHit();
                ASSERT_TRUE(WaitFor([&] { return server.Streams() >= 1; }, kGuardSeconds))
                    << "the output does not come back";
                const double back = std::chrono::duration<double>(Clock::now() - asked).count();
                const bool isHeard =
                    WaitFor([&] { return SoundFrom(recorder.Read(), 0).has_value(); }, kGuardSeconds);
                EXPECT_TRUE(isHeard) << "the first hit after the restart is not heard";
                if (isHeard) {
                    ++heard;
                    times.push_back(back);
                }
            }
        }
    }
    std::sort(times.begin(), times.end());
    std::printf("%d restarts, the first hit after each heard %d times; from asking until the output's "
                "stream is on the server: ",
                restarts, heard);
    if (!times.empty()) {
        std::printf("median %.3f s, slowest %.3f s\n", times[times.size() / 2], times.back());
    } else {
        std::printf("never\n");
    }
}

}  // namespace
}  // namespace vorlane
