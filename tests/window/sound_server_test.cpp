// The window's sound with a real sound server, a private PulseAudio: the
// server killed and started again mid-game, and a server that takes the
// connection and never answers. Deadlines here are only guards against a
// hang, far beyond what the sound needs.
#include <QElapsedTimer>

#include <algorithm>
#include <cstdlib>

#include "audio_check.h"
#include "sound_server.h"
#include "game/sound_effects.h"
#include "window/window_support.h"

namespace vorlane::testing {
namespace {

using namespace soundtest;

constexpr int kExplosionVolume = 35;

// The recording holds `frames` of sound or more since its first sound.
bool HeardFor(const Samples& recording, std::size_t frames) {
    const auto first = std::find_if(recording.begin(), recording.end(), [](std::int16_t s) { return s != 0; });
    return first != recording.end() && static_cast<std::size_t>(recording.end() - first) >= frames * kChannels;
}

// The window's sounds go to the server at `Address()`; the explosion is a
// fixture of our own, two seconds long, the other effects are missing.
class SoundThroughServer : public WindowFixture {
protected:
    QString FxFolder() const override { return QString::fromStdString(fx.Path().string()); }
    virtual std::string Address() const = 0;

    void SetUp() override {
        WriteWav(fx.Path() / FindSoundEffect(SoundEffect::Explosion)->file, explosion);
        ::setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
        ::setenv("PULSE_SERVER", Address().c_str(), 1);
        WindowFixture::SetUp();
    }

    // Records while the human hits the computer's Carrier at `cell`, until
    // the whole explosion is surely in the recording.
    Samples RecordAHit(PrivateSoundServer& server, int cell, int reply) {
        PrivateSoundServer::Recorder recorder(server, fx.Path() / ("hit" + std::to_string(cell) + ".raw"));
        EXPECT_TRUE(recorder.WaitUntilRecording()) << "the recorder does not record";
        Exchange(cell, reply);
        // From the first sound on, the explosion and a little more.
        WaitFor([&] { return HeardFor(recorder.Read(), explosion.size() / kChannels + kRate / 5); }, 30);
        return recorder.Read();
    }

    // The explosion is heard: at its volume (its loudest sample, its
    // opening, at 35 %), and for most of its two seconds. The samples are
    // compared exactly where the mixer's output is recorded straight (the
    // sound players' own tests); a server that has just taken a new stream
    // of a few milliseconds may drop a piece of it on a busy machine.
    void ExpectTheExplosionIn(const Samples& heard, const char* which) {
        const auto isSound = [](std::int16_t s) { return s != 0; };
        const auto first = std::find_if(heard.begin(), heard.end(), isSound);
        ASSERT_NE(first, heard.end()) << which << " is not heard";
        const auto last = std::find_if(heard.rbegin(), heard.rend(), isSound).base();
        int loudest = 0;
        for (auto s = first; s != last; ++s) loudest = std::max(loudest, std::abs(static_cast<int>(*s)));
        const double expected = explosion.front() * kExplosionVolume / 100.0;
        EXPECT_NEAR(loudest, expected, expected * 0.02) << which << " is not heard at its volume";
        EXPECT_GE(last - first, static_cast<std::ptrdiff_t>(explosion.size() * 3 / 4))
            << which << " is not heard for most of its length";
    }

    TempFolder fx;
    const Samples explosion = Ramp(kRate * 2, 20000);
};

class ServerRestarted : public SoundThroughServer {
protected:
    std::string Address() const override { return server.Address(); }
    void SetUp() override {
        ASSERT_TRUE(server.Start());
        SoundThroughServer::SetUp();
    }
    PrivateSoundServer server;
};

TEST_F(ServerRestarted, WhileAHitSoundsTheSoundComesBackByItselfAndTheNextHitIsHeard) {
    StartBattle(LeftAlignedFleet(), StandingFleet());
    {
        PrivateSoundServer::Recorder recorder(server, fx.Path() / "first.raw");
        ASSERT_TRUE(recorder.WaitUntilRecording()) << "the recorder does not record";
        Exchange(0, 99);  // a hit on the computer's Carrier; the computer misses
        // Half a second into it (of two): the mixer plays on, and the
        // server's going shows at once.
        ASSERT_TRUE(WaitFor([&] { return HeardFor(recorder.Read(), kRate / 2); }, 30))
            << "the first hit is not heard";
    }
    // The server goes while the explosion sounds, and comes back.
    server.Kill();
    ASSERT_TRUE(server.Start());
    ASSERT_TRUE(WaitFor([&] { return server.Streams() == 1; }, 90))
        << "the sound did not open the device again";

    ExpectTheExplosionIn(RecordAHit(server, 10, 98), "the hit after the restart");
}

TEST_F(ServerRestarted, WhileTheMixerRestsTheNextHitFindsItGoneAndIsHeardOnTheNewServer) {
    StartBattle(LeftAlignedFleet(), StandingFleet());
    ExpectTheExplosionIn(RecordAHit(server, 0, 99), "the first hit");
    // After two seconds of silence the mixer rests: nothing goes to the
    // server, so its going is noticed only when the next sound is mixed.
    ASSERT_TRUE(WaitFor([&] { return W().Sound().Resting(); }, 60)) << "the mixer never rests";
    server.Kill();
    ASSERT_TRUE(server.Start());

    ExpectTheExplosionIn(RecordAHit(server, 10, 98), "the hit after the restart");
}

class ServerNeverAnswers : public SoundThroughServer {
protected:
    std::string Address() const override { return server.Address(); }
    SilentSoundServer server;
};

TEST_F(ServerNeverAnswers, ClicksOnEachBoardAreAnsweredAndTheWindowClosesAllTheSame) {
    constexpr qint64 kAnswerMs = 1000, kCloseMs = 10000;
    QElapsedTimer clock;
    const FleetPlan human = LeftAlignedFleet();
    SelectLevel(1);
    ScriptComputerFleet(StandingFleet());
    // The first click on a board sets up the sound, which connects to the
    // server and waits for its answer on its own thread.
    clock.start();
    Click(0, human[0].anchor);
    EXPECT_LT(clock.elapsed(), kAnswerMs) << "the first click on your board";
    EXPECT_TRUE(CellShows(0, human[0].anchor, Picture::Smoke));
    Click(0, GameDriver::Toward(human[0].anchor, human[0].heading));
    for (std::size_t n = 1; n < human.size(); ++n) {
        Click(0, human[n].anchor);
        Click(0, GameDriver::Toward(human[n].anchor, human[n].heading));
    }
    ASSERT_TRUE(WaitUntil([&] { return Text(layout::LabelId::PromptLine) == "Battle!"; }));

    // A hit asks for the explosion.
    ScriptComputerShot(99);
    clock.start();
    Click(1, 0);
    EXPECT_LT(clock.elapsed(), kAnswerMs) << "a hit on the computer's board";
    EXPECT_TRUE(CellShows(1, 0, Picture::FGHit));
    ASSERT_NO_FATAL_FAILURE(WaitForTheComputersShot());

    clock.start();
    window.reset();
    EXPECT_LT(clock.elapsed(), kCloseMs) << "closing waited on the sound";
}

}  // namespace
}  // namespace vorlane::testing
