#include "host/sdl/Audio.h"

#include "host/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

namespace host {

bool Audio::Open()
{
    if (s_open) return true;
    // Asked to open no device at all, the sound system would print a stream of its own errors.
    std::string why;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
    } else if (SDL_GetNumAudioDevices(0) == 0) {
        why = "the sound system lists no output device";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else if (Mix_OpenAudio(SampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (!why.empty()) {
        Log::Warning("no audio device: sound is off");
        Log::Info("The sound is off because " + why);
        return false;
    }
    Mix_AllocateChannels(32);
    s_open = true;
    return true;
}

void Audio::Close()
{
    if (!s_open) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s_open = false;
}

} // namespace host
