#pragma once
// SDL's key codes (SDL_Keycode, the key's meaning in the current keyboard layout) as engine keys.

#include "engine/input/KeyCode.h"

#include <cstdint>

namespace Engine::Backend {

// KeyCode::None for keys the engine does not know. The keypad's Enter counts as Return.
KeyCode KeyCodeFromSdl(std::int32_t sdlKeycode);

} // namespace Engine::Backend
