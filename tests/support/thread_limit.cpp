// A limit on the threads of one process, for tests: loaded into a child
// process of a test with LD_PRELOAD, it stands between the process and
// pthread_create, so that at most VORLANE_TEST_THREAD_LIMIT threads (the
// main thread counted) live at once; a thread asked for beyond that is
// refused with EAGAIN, as the kernel refuses one beyond RLIMIT_NPROC. It
// works for any user and leaves every other process alone (RLIMIT_NPROC
// counts a user's processes all over the machine, and binds no root).
#include <dlfcn.h>
#include <pthread.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>

namespace {

using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);

std::atomic<int> gLive{1};  // the main thread

int Limit() {
    static const int limit = [] {
        const char* value = std::getenv("VORLANE_TEST_THREAD_LIMIT");
        return value != nullptr ? std::atoi(value) : 1 << 30;
    }();
    return limit;
}

// Counts a thread out as it ends, however it ends.
pthread_key_t Ending() {
    static const pthread_key_t key = [] {
        pthread_key_t k;
        pthread_key_create(&k, [](void*) { --gLive; });
        return k;
    }();
    return key;
}

struct Start {
    void* (*routine)(void*);
    void* argument;
};

void* Run(void* start) {
    const Start s = *static_cast<Start*>(start);
    delete static_cast<Start*>(start);
    pthread_setspecific(Ending(), &gLive);  // any value but null
    return s.routine(s.argument);
}

}  // namespace

extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*routine)(void*),
                              void* argument) {
    static const auto create = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
    Ending();
    if (++gLive > Limit()) {
        --gLive;
        return EAGAIN;
    }
    const int result = create(thread, attributes, Run, new Start{routine, argument});
    if (result != 0) --gLive;
    return result;
}
