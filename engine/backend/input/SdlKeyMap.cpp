/*
 * Translates one SDL key code into the engine's key. Letters, digits and F1 to F12 are mapped by
 * their distance from the start of their run, other known keys one by one, and the rest become
 * KeyCode::None.
 */
#include "engine/backend/input/SdlKeyMap.h"

#include <SDL.h>

namespace Engine::Backend {
namespace {

// Needs KeyCode to list each run without gaps in SDL's order: SDLK_c is 2 past SDLK_a, so it gives
// A + 2. The caller checks the range first.
KeyCode Offset(KeyCode first, std::int32_t steps) {
    return static_cast<KeyCode>(static_cast<int>(first) + steps);
}

} // namespace

KeyCode KeyCodeFromSdl(std::int32_t sdlKeycode) {
    if (sdlKeycode >= SDLK_a && sdlKeycode <= SDLK_z) return Offset(KeyCode::A, sdlKeycode - SDLK_a);
    if (sdlKeycode >= SDLK_0 && sdlKeycode <= SDLK_9) return Offset(KeyCode::Alpha0, sdlKeycode - SDLK_0);
    // Stops at F12 because SDL numbers F13 and up in a separate run.
    if (sdlKeycode >= SDLK_F1 && sdlKeycode <= SDLK_F12) return Offset(KeyCode::F1, sdlKeycode - SDLK_F1);
    switch (sdlKeycode) {
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return KeyCode::Return;
    case SDLK_ESCAPE:
        return KeyCode::Escape;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    case SDLK_LCTRL:
        return KeyCode::LeftControl;
    case SDLK_RCTRL:
        return KeyCode::RightControl;
    case SDLK_LALT:
        return KeyCode::LeftAlt;
    case SDLK_RALT:
        return KeyCode::RightAlt;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    default:
        return KeyCode::None;
    }
}

} // namespace Engine::Backend
