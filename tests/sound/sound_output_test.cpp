// The sound output, heard for real: SDL's disk driver records the mixed
// output and the tests compare it with the fixture files they wrote.
#include <gtest/gtest.h>

#include <SDL_mixer.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <thread>

#include "audio_check.h"
#include "effect_cases.h"
#include "sound_server.h"
#include "support/thread_limited_child.h"
#include "game/game_state.h"
#include "sound/sound_output.h"
#include "game/sound_requests.h"

namespace vorlane {
namespace {

using namespace soundtest;

constexpr int kPeak = 24000;
using Fixtures = std::array<Samples, kSoundEffectCount>;

// One fixture per player, each of its own length and level, so a request
// heard on the wrong player shows.
Fixtures DistinctFixtures() {
    Fixtures files;
    for (std::size_t n = 0; n < files.size(); ++n)
        files[n] = Ramp(kRate / 10 * static_cast<int>(n + 2), static_cast<int>(12000 + 4000 * n));
    return files;
}

// Runs the output over a disk recording, with the game's own players: the
// fixtures are written under the players' file names (the loader goes by
// a file's content, so WAV data named "lose.mp3" plays as well).
class SoundOutputOnDisk : public ::testing::Test {
protected:
    
    void WriteFixture(SoundEffect player, const Samples& file) {
        WriteWav(recording.Folder() / kSoundEffects[Index(player)].file, file);
    }
    void WriteFixtures(const Fixtures& files) {
        for (const SoundEffectInfo& effect : kSoundEffects) WriteFixture(effect.effect, files[Index(effect.effect)]);
    }

    void Open() {
        output = std::make_unique<SoundOutput>(recording.Folder());
        ASSERT_TRUE(output->Ready()) << output->Error();
        int rate = 0, channels = 0;
        Uint16 format = 0;
        ASSERT_TRUE(Mix_QuerySpec(&rate, &format, &channels));
        // The fixtures' own format, so their samples reach the output unconverted.
        ASSERT_EQ(rate, kRate);
        ASSERT_EQ(format, AUDIO_S16LSB);
        ASSERT_EQ(channels, kChannels);
        output->SetUp();
        // The files are decoded on the sound's own thread: a play waits
        // for them only a short while.
        for (const SoundEffectInfo& effect : kSoundEffects) output->Loaded(effect.effect);
    }

    // Plays what the game queued and waits until the recording surely holds
    // `samples` more samples and a little silence after them.
    void PlayQueued(std::size_t samples) {
        const std::uintmax_t before = recording.Recorded();
        output->PlayAll(game.requests.sounds);
        EXPECT_TRUE(game.requests.sounds.empty());
        ASSERT_TRUE(recording.WaitUntilRecorded(before + BytesOf(samples) + kSlackBytes))
            << "the disk driver stopped writing";
    }

    Samples Close() {
        output.reset();
        return recording.Read();
    }

    DiskRecording recording;  // first: the driver is chosen before the output opens
    SeededRandom random{1};
    GameState game{random};
    std::unique_ptr<SoundOutput> output;
};

// --- What the game plays, at the volumes it plays them -----------------------

// Each effect of the game's table, asked for as the game asks.
class GameSoundHeard : public SoundOutputOnDisk, public ::testing::WithParamInterface<SoundEffectInfo> {};

TEST_P(GameSoundHeard, OnlyItsPlayerIsHeardOnceAtItsVolume) {
    const SoundEffectInfo& sound = GetParam();
    const Fixtures files = DistinctFixtures();
    const Samples& file = files[Index(sound.effect)];
    WriteFixtures(files);
    ASSERT_NO_FATAL_FAILURE(Open());

    PlaySound(game, sound.effect);
    ASSERT_NO_FATAL_FAILURE(PlayQueued(file.size()));
    const Samples heard = Close();

    const auto start = FindStart(heard, file, sound.volume, file.size());
    ASSERT_TRUE(start) << "the recording never shows the file's start at volume "
                       << sound.volume;
    EXPECT_TRUE(HeardAt(heard, *start, file, sound.volume));
    // Nothing after it: played once, and no other player joined in.
    EXPECT_TRUE(SilentBetween(heard, *start + file.size(), heard.size()));
}

INSTANTIATE_TEST_SUITE_P(Sounds, GameSoundHeard, ::testing::ValuesIn(kSoundEffects), CaseName);

// --- The volume scale ----------------------------------------------------------

struct VolumeCase {
    const char* name;
    int requested;
    int heardAt;  // 0: nothing is heard
};

class VolumeHeard : public SoundOutputOnDisk, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(VolumeHeard, ScalesTheFile) {
    const VolumeCase& c = GetParam();
    const Samples file = Ramp(kRate / 5, kPeak);
    WriteFixture(SoundEffect::Explosion, file);
    ASSERT_NO_FATAL_FAILURE(Open());

    game.requests.sounds.push_back({SoundEffect::Explosion, c.requested});
    ASSERT_NO_FATAL_FAILURE(PlayQueued(file.size()));
    const Samples heard = Close();

    if (c.heardAt == 0) {
        EXPECT_TRUE(SilentBetween(heard, 0, heard.size()));
        return;
    }
    const auto start = FindStart(heard, file, c.heardAt, file.size());
    ASSERT_TRUE(start) << "the file is not heard at volume " << c.heardAt;
    EXPECT_TRUE(HeardAt(heard, *start, file, c.heardAt));
}

INSTANTIATE_TEST_SUITE_P(Volumes, VolumeHeard,
                         ::testing::Values(VolumeCase{"Full", 100, 100},
                                           VolumeCase{"Effect", 35, 35},
                                           VolumeCase{"Lowest", 1, 1},
                                           VolumeCase{"Zero", 0, 0},
                                           VolumeCase{"AboveFullIsFull", 150, 100},
                                           VolumeCase{"BelowZeroIsSilent", -5, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Stopping, overlapping, loading -------------------------------------------

TEST_F(SoundOutputOnDisk, ASecondExplosionCutsTheFirstOffAndStartsAgain) {
    const Samples explosion = Ramp(2 * kRate, kPeak);  // 2 s, long enough to be cut
    WriteFixture(SoundEffect::Explosion, explosion);
    ASSERT_NO_FATAL_FAILURE(Open());

    const std::uintmax_t before = recording.Recorded();
    PlayExplosionSound(game);
    output->PlayAll(game.requests.sounds);
    // A quarter of a second into the first explosion, or a little more.
    ASSERT_TRUE(recording.WaitUntilRecorded(before + BytesOf(kRate / 2) + 8192));
    PlayExplosionSound(game);
    ASSERT_NO_FATAL_FAILURE(PlayQueued(explosion.size()));
    const Samples heard = Close();

    const auto start = FindStart(heard, explosion, 35, kRate / 10);
    ASSERT_TRUE(start) << "the first explosion is not heard";
    const std::size_t cut = *start + MatchLength(heard, *start, explosion, 35, explosion.size());
    EXPECT_GT(cut, *start);
    EXPECT_LT(cut, *start + explosion.size()) << "the first explosion was not cut off";
    // From the cut on: the file's opening alone, not mixed with the rest of
    // the first explosion, and to its end.
    EXPECT_TRUE(HeardAt(heard, cut, explosion, 35));
    EXPECT_TRUE(SilentBetween(heard, cut + explosion.size(), heard.size()));
}

TEST_F(SoundOutputOnDisk, TheSinkingSoundsWithTheExplosionOfTheSameHit) {
    // Each on a stereo side of its own, so each can be followed in the mix.
    const Samples explosion = Ramp(kRate * 2 / 5, kPeak, true, false);
    const Samples sinking = Ramp(kRate * 3 / 10, kPeak, false, true);
    WriteFixture(SoundEffect::Explosion, explosion);
    WriteFixture(SoundEffect::Sink, sinking);
    ASSERT_NO_FATAL_FAILURE(Open());

    PlayExplosionSound(game);
    PlaySinkSound(game);
    ASSERT_NO_FATAL_FAILURE(PlayQueued(explosion.size()));
    const Samples heard = Close();

    const Samples left = Channel(heard, 0), right = Channel(heard, 1);
    const Samples explosionLeft = Channel(explosion, 0), sinkingRight = Channel(sinking, 1);
    const auto explosionStart = FindStart(left, explosionLeft, 35, explosionLeft.size(), 1);
    const auto sinkingStart = FindStart(right, sinkingRight, 35, sinkingRight.size(), 1);
    ASSERT_TRUE(explosionStart) << "the explosion is not heard to its end";
    ASSERT_TRUE(sinkingStart) << "the sinking is not heard to its end";
    EXPECT_TRUE(SilentBetween(left, *explosionStart + explosionLeft.size(), left.size()));
    EXPECT_TRUE(SilentBetween(right, *sinkingStart + sinkingRight.size(), right.size()));
}

TEST_F(SoundOutputOnDisk, NothingIsHeardBeforeTheFirstPlay) {
    const Fixtures files = DistinctFixtures();
    WriteFixtures(files);
    ASSERT_NO_FATAL_FAILURE(Open());
    for (const SoundEffectInfo& effect : kSoundEffects) EXPECT_TRUE(output->Loaded(effect.effect)) << effect.name;

    // Half a second of the output with every file loaded.
    ASSERT_TRUE(recording.WaitUntilRecorded(BytesOf(kRate)));
    const std::size_t recordedBefore = recording.Recorded() / sizeof(std::int16_t);
    PlayExplosionSound(game);
    const Samples& explosion = files[Index(SoundEffect::Explosion)];
    ASSERT_NO_FATAL_FAILURE(PlayQueued(explosion.size()));
    const Samples heard = Close();

    EXPECT_TRUE(SilentBetween(heard, 0, recordedBefore));
    const auto start = FindStart(heard, explosion, 35, explosion.size());
    ASSERT_TRUE(start) << "the explosion is not heard";
    EXPECT_GE(*start, recordedBefore);
    EXPECT_TRUE(SilentBetween(heard, *start + explosion.size(), heard.size()));
}

// --- Resting while nothing plays ------------------------------------------------

// Waits until the mixer rests.
void WaitForTheRest(const SoundOutput& output) {
    ASSERT_TRUE(WaitFor([&] { return output.Resting(); }, 60)) << "the mixer never rests";
}

TEST_F(SoundOutputOnDisk, ASoundAfterALongSilenceStartsWithinOneBuffer) {
    const Samples explosion = Ramp(kRate / 5, kPeak);
    WriteFixture(SoundEffect::Explosion, explosion);
    ASSERT_NO_FATAL_FAILURE(Open());

    // After a while of silence the mixer rests and the device gets nothing.
    ASSERT_NO_FATAL_FAILURE(WaitForTheRest(*output));
    const long long restedAt = output->FramesMixed();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(output->FramesMixed(), restedAt) << "a resting mixer mixes nothing";
    EXPECT_GE(recording.Recorded(), BytesOf(static_cast<std::size_t>(restedAt) * kChannels) - kSlackBytes);
    // The silence the mixer mixes before it rests, in buffers: the device
    // has played nothing else since it opened.
    ASSERT_EQ(restedAt % SoundOutput::kBufferFrames, 0);
    const long long restBuffers = restedAt / SoundOutput::kBufferFrames;

    // An explosion wakes it; after it the mixer rests again, as long after
    // the buffer in which it ended; a second explosion wakes it again.
    PlayExplosionSound(game);
    ASSERT_NO_FATAL_FAILURE(PlayQueued(explosion.size()));
    ASSERT_NO_FATAL_FAILURE(WaitForTheRest(*output));
    PlayExplosionSound(game);
    ASSERT_NO_FATAL_FAILURE(PlayQueued(explosion.size()));
    const Samples heard = Close();

    // Counted in the recording, which the device fills one buffer at a
    // time (also with what SDL gives it while the device is still being
    // opened, before the mixer's first buffer): the second explosion starts
    // in the first buffer after the rest that followed the first.
    const auto first = FindStart(heard, explosion, 35, explosion.size());
    ASSERT_TRUE(first) << "the first explosion is not heard";
    EXPECT_TRUE(HeardAt(heard, *first, explosion, 35));
    const std::size_t firstEnd = *first + explosion.size();
    const long long lastBufferOfTheFirst =
        static_cast<long long>((firstEnd / kChannels - 1) / SoundOutput::kBufferFrames);
    const long long restEndsAt = (lastBufferOfTheFirst + restBuffers) * SoundOutput::kBufferFrames;
    const Samples after(heard.begin() + static_cast<std::ptrdiff_t>(firstEnd), heard.end());
    const auto second = FindStart(after, explosion, 35, explosion.size());
    ASSERT_TRUE(second) << "the second explosion is not heard";
    const long long startFrame = static_cast<long long>((firstEnd + *second) / kChannels);
    EXPECT_GE(startFrame, restEndsAt);
    EXPECT_LT(startFrame - restEndsAt, SoundOutput::kBufferFrames)
        << "the explosion starts " << startFrame - restEndsAt << " frames after the rest";
    EXPECT_TRUE(HeardAt(after, *second, explosion, 35));
}

// --- Files that cannot be played ------------------------------------------------

// What stands under the player's file name.
enum class Standing { Nothing, Bytes, NamedPipe, Folder };

struct BadFile {
    const char* name;
    Standing standing;
    std::function<std::string()> bytes;  // for Standing::Bytes
};

std::string Text(const std::string& text) { return text; }

// A WAV file cut off in its format block.
std::string WavHeaderOnly() {
    static const char header[] = "RIFF\x24\x10\x00\x00WAVEfmt \x10\x00\x00\x00\x01\x00";
    return std::string(header, sizeof header - 1);
}

class UnplayableFile : public SoundOutputOnDisk, public ::testing::WithParamInterface<BadFile> {};

TEST_P(UnplayableFile, LeavesItsPlayerSilentAndTheOthersHeard) {
    const BadFile& bad = GetParam();
    const Fixtures files = DistinctFixtures();
    WriteFixtures(files);
    const auto explosionFile = recording.Folder() / kSoundEffects[Index(SoundEffect::Explosion)].file;
    std::filesystem::remove(explosionFile);
    switch (bad.standing) {
        case Standing::Nothing: break;
        case Standing::Bytes: WriteBytes(explosionFile, bad.bytes()); break;
        // Opening a named pipe to read waits for a writer that never comes.
        case Standing::NamedPipe: ASSERT_EQ(::mkfifo(explosionFile.c_str(), 0644), 0); break;
        case Standing::Folder: std::filesystem::create_directory(explosionFile); break;
    }
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_FALSE(output->Loaded(SoundEffect::Explosion));
    EXPECT_TRUE(output->Loaded(SoundEffect::Win));

    // The hit that wins the game: explosion and victory tune together.
    PlayExplosionSound(game);
    PlaySound(game, SoundEffect::Win);
    const Samples& win = files[Index(SoundEffect::Win)];
    const int winVolume = FindSoundEffect(SoundEffect::Win)->volume;
    ASSERT_NO_FATAL_FAILURE(PlayQueued(win.size()));
    const Samples heard = Close();

    const auto start = FindStart(heard, win, winVolume, win.size());
    ASSERT_TRUE(start) << "the victory tune is not heard alone";
    EXPECT_TRUE(HeardAt(heard, *start, win, winVolume));
    EXPECT_TRUE(SilentBetween(heard, *start + win.size(), heard.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnplayableFile,
    ::testing::Values(BadFile{"Missing", Standing::Nothing, {}},
                      BadFile{"Empty", Standing::Bytes, [] { return Text(""); }},
                      BadFile{"Text", Standing::Bytes, [] { return Text("this is not a sound file\n"); }},
                      BadFile{"TruncatedWav", Standing::Bytes, WavHeaderOnly},
                      BadFile{"FakeMp3", Standing::Bytes, [] { return "ID3\x03" + std::string(600, '\x5a'); }},
                      // No effect of the game: a sound longer than 30 s
                      // (5.5 MB, under the size bound), and a short sound
                      // in a file bigger than 8 MiB.
                      BadFile{"LongerThanThirtySeconds", Standing::Bytes,
                              [] { return WavBytes(Ramp(kRate * 31, kPeak)); }},
                      BadFile{"BiggerThanEightMiB", Standing::Bytes,
                              [] { return WavBytes(Ramp(kRate, kPeak), std::size_t{8} << 20); }},
                      BadFile{"NamedPipe", Standing::NamedPipe, {}},
                      BadFile{"Folder", Standing::Folder, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The longest sound an effect may be, 30 s, and a file padded to just under
// 8 MiB, are played.
TEST_F(SoundOutputOnDisk, SoundsUpToTheBoundsArePlayable) {
    WriteWav(recording.Folder() / FindSoundEffect(SoundEffect::Lose)->file, Ramp(kRate * 30, kPeak));
    const Samples explosion = Ramp(kRate / 5, kPeak);
    WriteBytes(recording.Folder() / FindSoundEffect(SoundEffect::Explosion)->file,
               WavBytes(explosion, (std::size_t{8} << 20) - 64 - BytesOf(explosion.size())));
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_TRUE(output->Loaded(SoundEffect::Lose));
    EXPECT_TRUE(output->Loaded(SoundEffect::Explosion));
}

// --- Without a sound device ------------------------------------------------------

struct Driver {
    const char* name;
    const char* sdlName;
    bool opens;
};

class WithoutSoundDevice : public ::testing::TestWithParam<Driver> {};

TEST_P(WithoutSoundDevice, EverythingIsHarmless) {
    const Driver& driver = GetParam();
    TempFolder folder;
    SeededRandom random{1};
    GameState game{random};
        const Fixtures files = DistinctFixtures();
    for (const SoundEffectInfo& effect : kSoundEffects) WriteWav(folder.Path() / effect.file, files[Index(effect.effect)]);
    ::setenv("SDL_AUDIODRIVER", driver.sdlName, 1);

    SoundOutput output(folder.Path());
    EXPECT_EQ(output.Ready(), driver.opens);
    EXPECT_EQ(output.Error().empty(), driver.opens) << output.Error();
    output.SetUp();
    for (const SoundEffectInfo& effect : kSoundEffects)
        EXPECT_EQ(output.Loaded(effect.effect), driver.opens) << effect.name;

    for (const SoundEffectInfo& effect : kSoundEffects) PlaySound(game, effect.effect, 45);
    PlayExplosionSound(game);
    game.requests.sounds.push_back({static_cast<SoundEffect>(kSoundEffectCount), 50});  // no such player
    EXPECT_NO_THROW(output.PlayAll(game.requests.sounds));
    EXPECT_TRUE(game.requests.sounds.empty());
    EXPECT_NO_THROW(output.Play({SoundEffect::Win, 1000}));
}

INSTANTIATE_TEST_SUITE_P(Drivers, WithoutSoundDevice,
                         ::testing::Values(Driver{"Dummy", "dummy", true},
                                           Driver{"Unknown", "no-such-driver", false}),
                         [](const auto& info) { return std::string(info.param.name); });


// --- What the sound's libraries say ----------------------------------------------

// The process's standard error sent into a file while it lives, also for
// the threads started meanwhile.
class StandardErrorInFile {
public:
    explicit StandardErrorInFile(std::filesystem::path file) : file_(std::move(file)) {
        std::fflush(stderr);
        const int into = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ::dup2(into, STDERR_FILENO);
        ::close(into);
    }
    ~StandardErrorInFile() {
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    std::string Read() const {
        std::ifstream in(file_);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path file_;
    int saved_ = ::dup(STDERR_FILENO);
};

// A sound server's client that cannot make its folder (XDG_RUNTIME_DIR is a
// file) complains on standard error at every try to open the device. Its
// lines are on the console once, from the first try; the tries after it,
// which every sound asked for brings, add none.
TEST(SoundLibraryLines, AreOnTheConsoleOnceNotAtEveryTry) {
    TempFolder folder;
    const std::filesystem::path notAFolder = folder.Path() / "runtime";
    std::ofstream(notAFolder) << "a file\n";
    ::setenv("XDG_RUNTIME_DIR", notAFolder.c_str(), 1);
    ::unsetenv("PULSE_SERVER");
    ::setenv("SDL_AUDIODRIVER", "pulseaudio", 1);

    const StandardErrorInFile console(folder.Path() / "console.txt");
    SoundOutput output(folder.Path());
    ASSERT_FALSE(output.Ready()) << "a sound server answered";
    const std::string firstTry = console.Read();
    EXPECT_NE(firstTry, "") << "the first try said nothing";
    for (int tries = output.DeviceTries(); tries < 4; tries = output.DeviceTries()) {
        output.Play({SoundEffect::Explosion, 35});
        ASSERT_TRUE(WaitFor([&] { return output.DeviceTries() > tries; }, 30)) << "a sound asked for brought no try";
    }
    EXPECT_EQ(console.Read(), firstTry);
}

// --- Without a thread for the sound ---------------------------------------------

// Where the sound's thread cannot be created (in a child process that may
// have no thread besides its main one), the output stays silent, answers
// at once, and says so once however often the game asks for a sound.
TEST(WithoutAThread, TheOutputIsSilentAndSaysSoOnce) {
    if (!testing::InThreadLimitedChild()) return testing::RunInThreadLimitedChild(1);
    ASSERT_THROW(std::thread([] {}).join(), std::system_error) << "threads are not limited";
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::vector<std::string> said;
    SoundOutput output(VORLANE_FX_DIR, [&](const std::string& line) { said.push_back(line); });
    output.SetUp();
    for (int shot = 0; shot < 5; ++shot) output.Play({SoundEffect::Explosion, 35});
    EXPECT_FALSE(output.Ready());
    EXPECT_FALSE(output.Loaded(SoundEffect::Explosion));
    EXPECT_EQ(output.Error(), "the sound's thread cannot be started: Resource temporarily unavailable");
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said.front(), "no sound: its thread cannot be started: Resource temporarily unavailable");
}
}  // namespace
}  // namespace vorlane
