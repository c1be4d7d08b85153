#include "sound/mixer_rest.h"

#include <utility>

#include "sound/mixer_library.h"

namespace vorlane {

void MixerRest::Hook(const MixerLibrary& mixer) {
    mixer_ = &mixer;
    restAfterBytes_ = 0;
    bytes_ = 0;
    silentFor_ = 0;
    // With no device open the mixer has nothing to lock: this only sets
    // the hook its first buffer will call.
    mixer.SetPostMix(&MixerRest::OnMixed, this);
}

void MixerRest::Configure(long long restAfter, int frameBytes) {
    frameBytes_ = frameBytes > 0 ? frameBytes : 4;
    restAfterBytes_ = restAfter * frameBytes_;
}

// On the mixer's thread, with the device's lock held, after each buffer.
void MixerRest::OnMixed(void* self, std::uint8_t* /*stream*/, int len) {
    auto& rest = *static_cast<MixerRest*>(self);
    rest.bytes_ += len;
    // A buffer in which the last sound ended counts as silent.
    if (rest.mixer_->Playing(-1) > 0) {
        rest.silentFor_ = 0;
        return;
    }
    rest.silentFor_ += len;
    const long long restAfter = rest.restAfterBytes_.load();
    if (restAfter <= 0 || rest.silentFor_ < restAfter) return;

    std::vector<std::function<void()>> calls;
    {
        std::unique_lock<std::mutex> lock(rest.mutex_);
        if (rest.awake_ > 0) return;
        rest.resting_ = true;
        rest.wake_.wait(lock, [&] { return rest.awake_ > 0 || !rest.calls_.empty(); });
        rest.resting_ = false;
        calls.swap(rest.calls_);
    }
    rest.silentFor_ = 0;
    // The device's lock is this thread's already: the calls go straight in,
    // and what they start sounds from the next buffer on.
    for (const auto& call : calls) call();
}

void MixerRest::Call(std::function<void()> call) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (resting_) {
            calls_.push_back(std::move(call));
            wake_.notify_all();
            return;
        }
        ++awake_;
    }
    call();
    std::lock_guard<std::mutex> lock(mutex_);
    --awake_;
}

MixerRest::Awake::Awake(MixerRest& rest) : rest_(rest) {
    std::lock_guard<std::mutex> lock(rest_.mutex_);
    ++rest_.awake_;
    rest_.wake_.notify_all();
}

MixerRest::Awake::~Awake() {
    std::lock_guard<std::mutex> lock(rest_.mutex_);
    --rest_.awake_;
}

bool MixerRest::Resting() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return resting_;
}

}  // namespace vorlane
