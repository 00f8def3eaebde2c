#pragma once
// An image the interface can show, known by name; the renderer resolves the name to its texture.

#include <string>

namespace Engine {

struct Sprite {
    std::string name;
};

} // namespace Engine
