#include "sound/sound_output.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>

#include "sound/console_lines.h"
#include "sound/reopen_schedule.h"

namespace vorlane {

namespace {

using Clock = std::chrono::steady_clock;
using Files = std::array<std::string, kSoundEffectCount>;

struct Pending {
    SoundRequest request;
    Clock::time_point asked;
    long long playedAt = 0;  // the device's position when it was played
};

// A sound the device had taken less of than this when it was lost (about a
// fifth of a second) was hardly heard: it is played again on the device
// opened anew. One heard for longer is not started over.
constexpr long long kReplayFrames = 8 * SoundDevice::kBufferFrames;

bool Expired(const Pending& p, Clock::time_point now) { return now - p.asked > SoundOutput::kReadyWait; }

void DropExpired(std::deque<Pending>& plays, Clock::time_point now) {
    while (!plays.empty() && Expired(plays.front(), now)) plays.pop_front();
}

}  // namespace

// What the window and the sound's thread share. The thread holds it too,
// so a thread still held by a sound server past the window's end finds it.
struct SoundOutput::Shared {
    explicit Shared(std::filesystem::path fxFolder) : device(std::move(fxFolder)) {}

    SoundDevice device;  // the sound's thread's own (Resting, FramesMixed: any)

    std::mutex mutex;
    std::condition_variable work;     // the sound's thread waits on it
    std::condition_variable changed;  // the diagnostics wait on it

    // Asked of the sound's thread.
    bool quit = false;
    std::optional<Files> files;  // to load
    int filesAsked = 0;  // how many times
    std::deque<Pending> plays;
    std::atomic<bool> muted{false};  // Muted() reads it without the mutex
    bool lost = false;  // the open device was lost
    long long lostAt = 0;  // its position then

    // Told by the sound's thread.
    bool tried = false;  // the first try to open the device is over
    bool open = false;
    std::string error;
    int tries = 0;  // tries to open the device
    int filesLoaded = 0;  // the SetUp whose files are loaded
    std::array<bool, kSoundEffectCount> loaded{};
    bool finished = false;
};

// The sound's thread, as named steps. Each step takes the mutex once: to
// take what it works on, or to tell what it did; none holds it while it
// calls into the device, which may wait on a sound server.
class SoundOutput::Thread {
public:
    explicit Thread(std::shared_ptr<Shared> shared)
        : keep_(std::move(shared)), s_(*keep_), device_(s_.device) {}

    void Run() {
        quietLater_ = KeepOwnStandardStreams();
        for (;;) {
            Work work = TakeWork();
            switch (work.step) {
                case Step::Quit: Finish(); return;
                case Step::CloseLostDevice: CloseLostDevice(work.lostAt); break;
                case Step::OpenDevice: OpenDevice(work); break;
                case Step::LoadFiles: LoadFiles(work); break;
                case Step::Mute: Mute(work.muted); break;
                case Step::PlayWaiting: PlayWaiting(); break;
            }
        }
    }

private:
    enum class Step { Quit, CloseLostDevice, OpenDevice, LoadFiles, Mute, PlayWaiting };

    // The next step, and what it takes from what the window asked.
    struct Work {
        Step step;
        std::optional<Files> files;  // OpenDevice, LoadFiles: newly asked for
        int setUp = 0;               // OpenDevice, LoadFiles: the SetUp they belong to
        bool muted = false;          // OpenDevice, Mute
        long long lostAt = 0;        // CloseLostDevice: the device's position then
    };

    // Waits until there is something to do, and takes it: the sounds asked
    // for join those waiting to be played.
    Work TakeWork() {
        std::unique_lock<std::mutex> lock(s_.mutex);
        for (;;) {
            for (Pending& p : s_.plays) waiting_.push_back(p);
            s_.plays.clear();
            if (s_.quit) return {Step::Quit};
            if (device_.IsOpen()) {
                if (s_.lost) {
                    s_.lost = false;
                    s_.open = false;
                    return {.step = Step::CloseLostDevice, .lostAt = s_.lostAt};
                }
                if (s_.files) return TakeFiles(Step::LoadFiles);
                if (s_.muted != deviceMuted_) return {.step = Step::Mute, .muted = s_.muted};
                if (!waiting_.empty()) return {Step::PlayWaiting};
                s_.work.wait(lock);
                continue;
            }
            const Clock::time_point now = Clock::now();
            DropExpired(waiting_, now);
            // On the back-off's schedule, or at once for a sound asked for
            // since the last try began.
            const bool asked = !waiting_.empty() && waiting_.back().asked > lastTry_;
            if (now >= nextTry_ || asked) {
                s_.lost = false;
                Work work = TakeFiles(Step::OpenDevice);
                work.muted = s_.muted;
                return work;
            }
            s_.work.wait_until(lock, nextTry_);
        }
    }

    // With the mutex held: the files asked for, if new, and the SetUp they
    // belong to (0 before the first: no file named, nothing loaded).
    Work TakeFiles(Step step) {
        Work work{step};
        work.files = std::exchange(s_.files, std::nullopt);
        work.setUp = s_.filesAsked;
        return work;
    }

    // What was played into the lost device just before is asked again, for
    // the device opened anew: the loss often shows only when a sound wakes
    // the resting mixer. The device is tried again at once.
    void CloseLostDevice(long long lostAt) {
        const Clock::time_point now = Clock::now();
        while (!recent_.empty()) {
            const Pending& p = recent_.back();
            if (!Expired(p, now) && lostAt - p.playedAt <= kReplayFrames) waiting_.push_front(p);
            recent_.pop_back();
        }
        device_.Close();
        nextTry_ = Clock::now();  // failures_ is 0: the device had opened
    }

    void OpenDevice(Work& work) {
        if (work.files) files_ = std::move(*work.files);
        deviceMuted_ = work.muted;
        lastTry_ = Clock::now();
        const bool opened = device_.Open(deviceMuted_, [this] { Lost(); });
        if (opened) device_.Load(files_);
        // The libraries' lines of the first try are the player's to read;
        // the same lines again at every later try would only be noise.
        if (quietLater_) SilenceOwnStandardError();
        quietLater_ = false;

        std::lock_guard<std::mutex> lock(s_.mutex);
        ++s_.tries;
        s_.tried = true;
        s_.open = opened;
        s_.error = device_.Error();
        if (opened) {
            failures_ = 0;
            TellLoaded(work.setUp);
        } else {
            nextTry_ = Clock::now() + ReopenDelay(++failures_);
        }
        s_.changed.notify_all();
    }

    void LoadFiles(Work& work) {
        files_ = std::move(*work.files);
        device_.Load(files_);
        std::lock_guard<std::mutex> lock(s_.mutex);
        TellLoaded(work.setUp);
        s_.changed.notify_all();
    }

    // With the mutex held.
    void TellLoaded(int setUp) {
        s_.filesLoaded = setUp;
        for (std::size_t i = 0; i < kSoundEffectCount; ++i) s_.loaded[i] = device_.Loaded(i);
    }

    void Mute(bool muted) {
        deviceMuted_ = muted;
        device_.SetMuted(muted);
    }

    // Plays what waits, unless SDL has stopped the device: then the device
    // was lost without a word, and the sounds wait for the device opened
    // anew.
    void PlayWaiting() {
        if (device_.Stopped()) {
            Lost();
            return;
        }
        const Clock::time_point now = Clock::now();
        DropExpired(recent_, now);
        for (Pending& p : std::exchange(waiting_, {})) {
            if (Expired(p, now)) continue;
            p.playedAt = device_.FramesMixed();
            device_.Play(p.request);
            recent_.push_back(p);
        }
    }

    // The open device is gone (told by SDL's audio thread, or found by a
    // play): it is closed and opened again.
    void Lost() {
        std::lock_guard<std::mutex> lock(s_.mutex);
        s_.lost = true;
        s_.lostAt = device_.FramesMixed();
        s_.work.notify_all();
    }

    void Finish() {
        device_.Close();
        std::lock_guard<std::mutex> lock(s_.mutex);
        s_.open = false;
        s_.finished = true;
        s_.changed.notify_all();
    }

    const std::shared_ptr<Shared> keep_;
    Shared& s_;
    SoundDevice& device_;
    Files files_;                 // none named until SetUp
    std::deque<Pending> waiting_;  // asked for, not played yet
    std::deque<Pending> recent_;   // played into the device lately
    int failures_ = 0;             // failed tries in a row
    Clock::time_point nextTry_ = Clock::now();  // the first try is at once
    Clock::time_point lastTry_{};  // when the last try began
    bool deviceMuted_ = false;     // as the open device was last told
    bool quietLater_ = false;      // the tries after the first print nothing
};

SoundOutput::SoundOutput(std::filesystem::path fxFolder, Report report)
    : shared_(std::make_shared<Shared>(std::move(fxFolder))), report_(std::move(report)) {}

SoundOutput::~SoundOutput() {
    if (!thread_.joinable()) return;  // never set up: nothing was opened
    std::unique_lock<std::mutex> lock(shared_->mutex);
    shared_->quit = true;
    shared_->work.notify_all();
    const bool finished = shared_->changed.wait_for(lock, kCloseWait, [this] { return shared_->finished; });
    lock.unlock();
    // A thread held by a server that does not answer ends with the process.
    if (finished) {
        thread_.join();
    } else {
        thread_.detach();
    }
}

void SoundOutput::Start() {
    if (thread_.joinable()) return;
    const auto now = std::chrono::steady_clock::now();
    if (startFailures_ > 0 && now < nextStart_) return;
    try {
        thread_ = std::thread([shared = shared_] { Thread(shared).Run(); });
        return;
    } catch (const std::system_error& e) {
        nextStart_ = now + ReopenDelay(++startFailures_);
        const std::string why = e.code().message();
        {
            std::lock_guard<std::mutex> lock(shared_->mutex);
            shared_->tried = true;
            shared_->open = false;
            shared_->error = "the sound's thread cannot be started: " + why;
            shared_->plays.clear();  // nobody plays them
            shared_->changed.notify_all();
        }
        if (startFailures_ == 1 && report_) report_("no sound: its thread cannot be started: " + why);
    }
}

void SoundOutput::SetUp() {
    Files files;
    for (std::size_t i = 0; i < files.size(); ++i) files[i] = kSoundEffects[i].file;
    {
        std::lock_guard<std::mutex> lock(shared_->mutex);
        shared_->files = std::move(files);
        ++shared_->filesAsked;
        shared_->work.notify_all();
    }
    Start();
}

void SoundOutput::Play(const SoundRequest& request) {
    {
        std::lock_guard<std::mutex> lock(shared_->mutex);
        shared_->plays.push_back({request, Clock::now()});
        shared_->work.notify_all();
    }
    Start();
}

void SoundOutput::PlayAll(std::vector<SoundRequest>& queue) {
    for (const SoundRequest& request : queue) Play(request);
    queue.clear();
}

void SoundOutput::SetMuted(bool muted) {
    // A device not open yet takes the switch as it stands when it opens.
    std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->muted = muted;
    shared_->work.notify_all();
}

bool SoundOutput::Muted() const { return shared_->muted; }

bool SoundOutput::Ready() {
    Start();
    std::unique_lock<std::mutex> lock(shared_->mutex);
    shared_->changed.wait(lock, [this] { return shared_->tried; });
    return shared_->open;
}

std::string SoundOutput::Error() {
    Start();
    std::unique_lock<std::mutex> lock(shared_->mutex);
    shared_->changed.wait(lock, [this] { return shared_->tried; });
    return shared_->error;
}

bool SoundOutput::Loaded(SoundEffect player) {
    Start();
    std::unique_lock<std::mutex> lock(shared_->mutex);
    shared_->changed.wait(lock, [this] {
        return shared_->tried && (!shared_->open || shared_->filesLoaded == shared_->filesAsked);
    });
    const auto effect = static_cast<std::size_t>(player);
    return shared_->open && effect < kSoundEffectCount && shared_->loaded[effect];
}

int SoundOutput::DeviceTries() const {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    return shared_->tries;
}

bool SoundOutput::Resting() const { return shared_->device.Resting(); }

long long SoundOutput::FramesMixed() const { return shared_->device.FramesMixed(); }

}  // namespace vorlane
