/*
 * Passes the address to SDL; a failure is only logged, so the caller never learns of it.
 */
#include "engine/backend/app/SdlUrlOpener.h"

#include "engine/log/Debug.h"

#include <SDL.h>
#include <string>

namespace Engine::Backend {

void SdlUrlOpener::OpenUrl(std::string_view url) {
    // SDL_OpenURL needs a null-terminated string, which a string_view does not promise.
    const std::string address(url);
    if (SDL_OpenURL(address.c_str()) != 0)
        Debug::LogWarning("Could not open " + address + ": " + SDL_GetError());
}

} // namespace Engine::Backend
