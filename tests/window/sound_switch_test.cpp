// The Sound item heard for real: SDL's disk driver records what the
// window's players mix, as the sound players' own tests do.
#include <QAction>
#include <QTest>

#include "audio_check.h"
#include "window/window_support.h"

namespace vorlane::testing {
namespace {

using namespace soundtest;

class SoundSwitch : public WindowFixture {
protected:
    QString FxFolder() const override { return QString::fromStdString(recording.Folder().string()); }

    void SetUp() override {
        WriteWav(recording.Folder() / "explosion1.wav", explosion);
        WindowFixture::SetUp();
    }

    void SetSound(bool on) {
        QAction* item = W().findChild<QAction*>("soundAction");
        ASSERT_NE(item, nullptr);
        if (item->isChecked() != on) item->trigger();
        ASSERT_EQ(item->isChecked(), on);
    }
    // Waits until the recording holds `samples` more samples than `from`
    // (a byte count), and what may still be in flight.
    void WaitForRecording(std::uintmax_t from, std::size_t samples) {
        ASSERT_TRUE(recording.WaitUntilRecorded(from + BytesOf(samples) + kSlackBytes))
            << "the disk driver stopped writing";
    }

    DiskRecording recording;  // first: the driver is chosen before the window opens its output
    const Samples explosion = Ramp(kRate * 2, 20000);  // two seconds
};

TEST_F(SoundSwitch, SilencesEveryPlayerAtOnceAndGivesThemBackTheirVolume) {
    constexpr int kExplosionVolume = 35;
    StartBattle(LeftAlignedFleet(), StandingFleet());

    // Off: a hit is not heard.
    ASSERT_NO_FATAL_FAILURE(SetSound(false));
    std::uintmax_t at = recording.Recorded();
    Exchange(0, 99);  // a hit on the computer's Carrier; the computer misses
    ASSERT_NO_FATAL_FAILURE(WaitForRecording(at, explosion.size()));

    // On again: the next hit is heard whole, at its own volume.
    ASSERT_NO_FATAL_FAILURE(SetSound(true));
    at = recording.Recorded();
    Exchange(10, 98);
    ASSERT_NO_FATAL_FAILURE(WaitForRecording(at, explosion.size()));

    // Off and on while a hit sounds: it falls silent and comes back where
    // it has got to meanwhile.
    at = recording.Recorded();
    Exchange(20, 97);
    ASSERT_TRUE(recording.WaitUntilRecorded(at + BytesOf(explosion.size() * 3 / 10)));
    ASSERT_NO_FATAL_FAILURE(SetSound(false));
    ASSERT_TRUE(recording.WaitUntilRecorded(at + BytesOf(explosion.size() * 6 / 10)));
    ASSERT_NO_FATAL_FAILURE(SetSound(true));
    ASSERT_NO_FATAL_FAILURE(WaitForRecording(at, explosion.size()));

    window.reset();  // closes the output
    const Samples heard = recording.Read();

    // The first sound of the recording is the second hit.
    const auto second = FindStart(heard, explosion, kExplosionVolume, explosion.size());
    ASSERT_TRUE(second) << "the restored hit is not heard from its start";
    EXPECT_TRUE(HeardAt(heard, *second, explosion, kExplosionVolume));

    const std::size_t after = *second + explosion.size();
    ASSERT_TRUE(SilentBetween(heard, after, after + 1));
    const Samples rest(heard.begin() + static_cast<std::ptrdiff_t>(after), heard.end());
    const auto third = FindStart(rest, explosion, kExplosionVolume, kRate / 10);
    ASSERT_TRUE(third) << "the third hit is not heard from its start";
    const Samples played(rest.begin() + static_cast<std::ptrdiff_t>(*third), rest.end());
    const std::size_t before = MatchLength(played, 0, explosion, kExplosionVolume, explosion.size());
    std::size_t resumed = before;
    while (resumed < played.size() && played[resumed] == 0) ++resumed;
    ASSERT_LT(before, explosion.size()) << "never silenced";
    EXPECT_GT(resumed - before, kChannels * kRate / 10) << "silenced for less than a tenth of a second";
    ASSERT_LT(resumed, explosion.size()) << "never heard again";
    const Samples tail(explosion.begin() + static_cast<std::ptrdiff_t>(resumed), explosion.end());
    EXPECT_TRUE(HeardAt(played, resumed, tail, kExplosionVolume));
}

}  // namespace
}  // namespace vorlane::testing
