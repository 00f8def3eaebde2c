#pragma once
// The screen the game draws on, as the game sees it.

#include <glm/vec2.hpp>

namespace Engine {

class Screen {
public:
    // In pixels: the window's size, or the phone's in headless runs. The running runtime's; the runtime,
    // above this folder, defines it.
    static glm::ivec2 Size();
};

} // namespace Engine
