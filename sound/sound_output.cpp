#include "sound/sound_output.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <optional>
#include <utility>

#include "sound/reopen_schedule.h"

namespace vorlane {

namespace {

using Clock = std::chrono::steady_clock;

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
    std::optional<std::array<std::string, kSoundEffectCount>> files;  // to load
    int filesAsked = 0;  // how many times
    std::deque<Pending> plays;
    std::atomic<bool> muted{false};  // Muted() reads it without the mutex
    bool lost = false;  // the open device was lost
    long long lostAt = 0;  // its position then

    // Told by the sound's thread.
    bool tried = false;  // the first try to open the device is over
    bool open = false;
    std::string error;
    int filesLoaded = 0;  // the SetUp whose files are loaded
    std::array<bool, kSoundEffectCount> loaded{};
    bool finished = false;
};

SoundOutput::SoundOutput(std::filesystem::path fxFolder)
    : shared_(std::make_shared<Shared>(std::move(fxFolder))) {}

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
    std::call_once(starting_, [this] { thread_ = std::thread(&SoundOutput::Run, shared_); });
}

void SoundOutput::SetUp() {
    std::array<std::string, kSoundEffectCount> files;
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

bool SoundOutput::Resting() const { return shared_->device.Resting(); }

long long SoundOutput::FramesMixed() const { return shared_->device.FramesMixed(); }

// The sound's thread. It holds the mutex only to look at what is asked and
// to tell what it did, never while it calls into the device, which may wait
// on a sound server.
void SoundOutput::Run(const std::shared_ptr<Shared>& shared) {
    Shared& s = *shared;
    SoundDevice& device = s.device;
    std::array<std::string, kSoundEffectCount> files;  // none named until SetUp
    std::deque<Pending> recent;  // played into the device lately
    int failures = 0;
    Clock::time_point nextTry = Clock::now();
    Clock::time_point lastTry = nextTry;  // the first try is at once
    bool deviceMuted = false;  // as the open device was last told

    // Called by SDL's audio thread when the device is gone.
    auto lost = [&s] {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.lost = true;
        s.lostAt = s.device.FramesMixed();
        s.work.notify_all();
    };
    // Takes the files asked for, if new; returns the SetUp they belong to
    // (0 before the first: no file named, nothing loaded).
    auto takeFiles = [&] {
        if (s.files) {
            files = std::move(*s.files);
            s.files.reset();
        }
        return s.filesAsked;
    };
    auto tellLoaded = [&](int setUp) {
        s.filesLoaded = setUp;
        for (std::size_t i = 0; i < kSoundEffectCount; ++i) s.loaded[i] = device.Loaded(i);
    };

    std::unique_lock<std::mutex> lock(s.mutex);
    while (!s.quit) {
        Clock::time_point now = Clock::now();
        if (device.IsOpen() && s.lost) {
            // What was played into the lost device just before is asked
            // again, for the device opened anew: the loss often shows only
            // when a sound wakes the resting mixer.
            s.lost = false;
            s.open = false;
            while (!recent.empty()) {
                const Pending& p = recent.back();
                if (!Expired(p, now) && s.lostAt - p.playedAt <= kReplayFrames) s.plays.push_front(p);
                recent.pop_back();
            }
            lock.unlock();
            device.Close();
            lock.lock();
            nextTry = Clock::now();  // failures is 0: the device had opened
            continue;
        }

        if (!device.IsOpen()) {
            DropExpired(s.plays, now);
            const bool asked = !s.plays.empty() && now - lastTry >= kReopenOnPlayGap;
            if (now < nextTry && !asked) {
                Clock::time_point wakeAt = nextTry;
                if (!s.plays.empty()) wakeAt = std::min(wakeAt, lastTry + kReopenOnPlayGap);
                s.work.wait_until(lock, wakeAt);
                continue;
            }
            const int setUp = takeFiles();
            deviceMuted = s.muted;
            s.lost = false;
            lock.unlock();
            const bool opened = device.Open(deviceMuted, lost);
            if (opened) device.Load(files);
            lock.lock();
            lastTry = Clock::now();
            s.tried = true;
            s.open = opened;
            s.error = device.Error();
            if (opened) {
                failures = 0;
                tellLoaded(setUp);
            } else {
                nextTry = lastTry + ReopenDelay(++failures);
            }
            s.changed.notify_all();
            continue;
        }

        if (s.files) {
            const int setUp = takeFiles();
            lock.unlock();
            device.Load(files);
            lock.lock();
            tellLoaded(setUp);
            s.changed.notify_all();
            continue;
        }
        if (s.muted != deviceMuted) {
            deviceMuted = s.muted;
            lock.unlock();
            device.SetMuted(deviceMuted);
            lock.lock();
            continue;
        }
        if (!s.plays.empty()) {
            std::deque<Pending> plays;
            plays.swap(s.plays);
            lock.unlock();
            now = Clock::now();
            DropExpired(recent, now);
            for (Pending& p : plays) {
                if (Expired(p, now)) continue;
                p.playedAt = device.FramesMixed();
                device.Play(p.request);
                recent.push_back(p);
            }
            lock.lock();
            continue;
        }
        s.work.wait(lock);
    }
    lock.unlock();
    device.Close();
    lock.lock();
    s.open = false;
    s.finished = true;
    s.changed.notify_all();
}

}  // namespace vorlane
