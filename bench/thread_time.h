// The processor time the calling thread has used, for benchmarks that time
// single steps: unlike the clock on the wall, it does not count the time
// other programs take.
#pragma once

#include <ctime>

namespace vorlane {

inline double ThreadMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

}  // namespace vorlane
