#include "host/sdl/Audio.h"

#include "host/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace host {

bool Audio::Open()
{
    if (s_open) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("No sound device, playing silently: ") + SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(SampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Info(std::string("No sound device, playing silently: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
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
