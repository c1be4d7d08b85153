// A program linked to the SDL2_mixer the build finds, which the game itself
// only loads at run time. It is built, never installed: the Debian package
// derives its dependency on the mixer (and the least version that has every
// function the game takes from it) from this program's links, and a test
// runs it to see that the file the game loads is the library linked here.
#include <dlfcn.h>

#include <cstdio>

#include "sound/mixer_library.h"

int main() {
    // Every function the game loads, linked here, so each one's symbol
    // counts when the package's dependencies are derived (volatile, so the
    // compiler keeps the references and the linker keeps the library).
    volatile vorlane::MixerLibrary linked;
#define VORLANE_LINK(field, function) linked.field = &function;
    VORLANE_MIXER_FUNCTIONS(VORLANE_LINK)
#undef VORLANE_LINK
    // The file the game loads must then already be in this process.
    if (dlopen(vorlane::kMixerLibraryFile, RTLD_NOW | RTLD_NOLOAD) == nullptr) {
        std::fprintf(stderr, "%s is not the mixer library this build links\n",
                     vorlane::kMixerLibraryFile);
        return 1;
    }
    return linked.MasterVolume != nullptr ? 0 : 1;
}
