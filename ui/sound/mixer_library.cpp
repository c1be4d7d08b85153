/*
 * Loads SDL2_mixer at run time and fills one shared table of its function pointers, once per
 * process, on whichever thread asks first. Later calls from any thread return the same table.
 * After a failed load they copy the same stored reason into error and return null; the load is not
 * tried again.
 */
#include "ui/sound/mixer_library.h"

#include <dlfcn.h>

#include <mutex>

namespace vorlane {
namespace {

// Looks up one symbol into f. On a miss it sets error to name that symbol and returns false, so
// the && chain below stops at the first missing symbol and failure names it.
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
    // call_once also makes concurrent callers wait until the first caller finishes, so none of
    // them reads a half-filled table.
    std::call_once(once, [] {
        // RTLD_NOW resolves all of the library's symbols at once, so a missing dependency fails
        // here rather than at a later call; RTLD_LOCAL keeps its symbols out of the global
        // namespace.
        void* library = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            // dlerror can return null, hence the fallback text.
            const char* why = dlerror();
            failure = why != nullptr ? why : "SDL2_mixer cannot be loaded";
            return;
        }
        // dlsym looks through the mixer's own dependencies too, SDL among them.
        loaded = Resolve(library, "SDL_SetHint", mixer.SetHint, failure) &&
                 Resolve(library, "SDL_Init", mixer.Init, failure) &&
                 Resolve(library, "SDL_QuitSubSystem", mixer.QuitSubSystem, failure) &&
                 Resolve(library, "SDL_GetError", mixer.GetError, failure) &&
                 Resolve(library, "Mix_Init", mixer.MixInit, failure) &&
                 Resolve(library, "Mix_Quit", mixer.MixQuit, failure) &&
                 Resolve(library, "Mix_OpenAudio", mixer.OpenAudio, failure) &&
                 Resolve(library, "Mix_CloseAudio", mixer.CloseAudio, failure) &&
                 Resolve(library, "Mix_QuerySpec", mixer.QuerySpec, failure) &&
                 Resolve(library, "Mix_AllocateChannels", mixer.AllocateChannels, failure) &&
                 Resolve(library, "Mix_SetPostMix", mixer.SetPostMix, failure) &&
                 Resolve(library, "Mix_LoadWAV", mixer.LoadWAV, failure) &&
                 Resolve(library, "Mix_FreeChunk", mixer.FreeChunk, failure) &&
                 Resolve(library, "Mix_Volume", mixer.Volume, failure) &&
                 Resolve(library, "Mix_PlayChannel", mixer.PlayChannel, failure) &&
                 Resolve(library, "Mix_HaltChannel", mixer.HaltChannel, failure) &&
                 Resolve(library, "Mix_Playing", mixer.Playing, failure) &&
                 Resolve(library, "Mix_MasterVolume", mixer.MasterVolume, failure);
        // The library stays loaded for the rest of the program.
    });
    // loaded stays false when dlopen or any lookup failed; pointers resolved before a failed
    // lookup stay set, but the table is not handed out.
    if (!loaded) {
        error = failure;
        return nullptr;
    }
    return &mixer;
}

}  // namespace vorlane
