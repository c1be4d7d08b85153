// SDL2_mixer, loaded when the sound is first set up rather than when the
// program starts: the mixer and the forty-odd libraries it brings (decoders,
// sound servers' clients) cost a tenth of a second of start-up and several
// megabytes that a window nobody plays in never needs.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

namespace vorlane {

struct MixerLibrary {
    decltype(&SDL_SetHint) SetHint = nullptr;
    decltype(&SDL_Init) Init = nullptr;
    decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&SDL_GetError) GetError = nullptr;
    decltype(&Mix_Init) MixInit = nullptr;
    decltype(&Mix_Quit) MixQuit = nullptr;
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_SetPostMix) SetPostMix = nullptr;
    decltype(&Mix_LoadWAV) LoadWAV = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_MasterVolume) MasterVolume = nullptr;
};

// The mixer's functions, loaded on the first call (any thread); nothing
// when the library cannot be loaded, with the reason in `error`.
const MixerLibrary* LoadMixerLibrary(std::string& error);

}  // namespace vorlane
