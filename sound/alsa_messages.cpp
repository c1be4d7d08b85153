#include "sound/alsa_messages.h"

#include <alsa/asoundlib.h>
#include <dlfcn.h>

#include <mutex>

namespace vorlane {

namespace {

// alsa-lib reports every failed step of a device search, also when the
// caller goes on to the next audio backend: nobody at the console can act
// on these lines, and SDL reports the failure that counts.
void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// The file SDL's ALSA backend loads (the name a program linked to alsa-lib
// records).
constexpr const char* kAlsaLibraryFile = "libasound.so.2";

}  // namespace

// alsa-lib is loaded here, with the sound, not with the program: SDL loads
// the same file for its ALSA backend, so both share the one handler. It
// stays loaded. Without alsa-lib there is nothing to silence.
void SilenceAlsaMessages() {
    static std::once_flag once;
    std::call_once(once, [] {
        void* library = dlopen(kAlsaLibraryFile, RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) return;
        auto setHandler = reinterpret_cast<decltype(&snd_lib_error_set_handler)>(
            dlsym(library, "snd_lib_error_set_handler"));
        if (setHandler != nullptr) setHandler(IgnoreAlsaMessage);
    });
}

}  // namespace vorlane
