#include "platform/bass/audio_system.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <atomic>

namespace bass_internal {

bool startSdlAudio()
{
    // Qt handles the program's signals; SDL must not take them over.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

void stopSdlAudio()
{
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

DWORD newHandle()
{
    static std::atomic<DWORD> next{FirstHandle};
    return next.fetch_add(1);
}

} // namespace bass_internal
