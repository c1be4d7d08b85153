// When the sound tries to open the audio device again after a failed try:
// the device was missing at start, or was lost (the sound server went away
// or restarted, the device was removed) and is not back yet.
#pragma once

#include <algorithm>
#include <chrono>

namespace vorlane {

// A lost device is tried again at once; after each failed try the next
// waits twice as long, from 1 s up to 30 s, and then every 30 s for as long
// as the device stays away: quick while a server restarts (it is back
// within a second or two), at most two wake-ups a minute while there is no
// device at all.
inline constexpr std::chrono::seconds kFirstReopenDelay{1};
inline constexpr std::chrono::seconds kLongestReopenDelay{30};

// The wait after `failures` failed tries in a row (1 or more).
constexpr std::chrono::seconds ReopenDelay(int failures) {
    std::chrono::seconds delay = kFirstReopenDelay;
    for (int n = 1; n < failures && delay < kLongestReopenDelay; ++n) delay *= 2;
    return std::min(delay, kLongestReopenDelay);
}

}  // namespace vorlane
