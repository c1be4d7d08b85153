// SDL2_mixer, loaded when the sound is first set up rather than when the
// program starts: the mixer and the forty-odd libraries it brings (decoders,
// sound servers' clients) cost a tenth of a second of start-up and several
// megabytes that a window nobody plays in never needs.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

namespace vorlane {

// The file the mixer is loaded from: the name (soname) a program linked to
// SDL2_mixer 2 records, so the library a build links is the one it loads.
inline constexpr const char* kMixerLibraryFile = "libSDL2_mixer-2.0.so.0";

// Every function the game takes from the mixer (and from SDL through it):
// X(field, function).
#define VORLANE_MIXER_FUNCTIONS(X) \
    X(SetHint, SDL_SetHint) \
    X(Init, SDL_Init) \
    X(QuitSubSystem, SDL_QuitSubSystem) \
    X(GetError, SDL_GetError) \
    X(MixInit, Mix_Init) \
    X(MixQuit, Mix_Quit) \
    X(OpenAudio, Mix_OpenAudio) \
    X(CloseAudio, Mix_CloseAudio) \
    X(QuerySpec, Mix_QuerySpec) \
    X(AllocateChannels, Mix_AllocateChannels) \
    X(SetPostMix, Mix_SetPostMix) \
    X(LoadWAV, Mix_LoadWAV) \
    X(FreeChunk, Mix_FreeChunk) \
    X(Volume, Mix_Volume) \
    X(PlayChannel, Mix_PlayChannel) \
    X(HaltChannel, Mix_HaltChannel) \
    X(Playing, Mix_Playing) \
    X(MasterVolume, Mix_MasterVolume) \
    X(SetEventFilter, SDL_SetEventFilter) \
    X(GetAudioDeviceStatus, SDL_GetAudioDeviceStatus) \
    X(RWFromFile, SDL_RWFromFile) \
    X(LoadMUS_RW, Mix_LoadMUS_RW) \
    X(MusicDuration, Mix_MusicDuration) \
    X(FreeMusic, Mix_FreeMusic)

struct MixerLibrary {
#define VORLANE_MIXER_FIELD(field, function) decltype(&function) field = nullptr;
    VORLANE_MIXER_FUNCTIONS(VORLANE_MIXER_FIELD)
#undef VORLANE_MIXER_FIELD
};

// The mixer's functions, loaded on the first call (any thread); nothing
// when the library cannot be loaded, with the reason in `error`.
const MixerLibrary* LoadMixerLibrary(std::string& error);

}  // namespace vorlane
