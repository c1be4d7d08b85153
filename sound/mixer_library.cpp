#include "sound/mixer_library.h"

#include <dlfcn.h>

#include <mutex>

namespace vorlane {
namespace {

template <typename Function>
bool Resolve(void* library, const char* name, Function& f, std::string& error) {
    f = reinterpret_cast<Function>(dlsym(library, name));
    if (f == nullptr) error = std::string("SDL2_mixer has no ") + name;
    return f != nullptr;
}

}  // namespace

const MixerLibrary* LoadMixerLibrary(std::string& error) {
    static MixerLibrary mixer;
    static std::string failure;
    static bool loaded = false;
    static std::once_flag once;
    std::call_once(once, [] {
        void* library = dlopen(kMixerLibraryFile, RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            const char* why = dlerror();
            failure = why != nullptr ? why : "SDL2_mixer cannot be loaded";
            return;
        }
        // dlsym looks through the mixer's own dependencies too, SDL among them.
        loaded = true;
#define VORLANE_RESOLVE(field, function) \
    loaded = loaded && Resolve(library, #function, mixer.field, failure);
        VORLANE_MIXER_FUNCTIONS(VORLANE_RESOLVE)
#undef VORLANE_RESOLVE
        // The library stays loaded for the rest of the program.
    });
    if (!loaded) {
        error = failure;
        return nullptr;
    }
    return &mixer;
}

}  // namespace vorlane
