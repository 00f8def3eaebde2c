#pragma once
// The interface's pictures on the graphics card: every PNG file of the sprites folder (see Resources),
// decoded with stb_image and uploaded once, with premultiplied colour so that filtering leaves no dark
// fringes, and with smaller copies so that icons drawn small do not shimmer.

#include "engine/backend/render/GlObject.h"

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace Engine::Backend {

class SpriteTextures {
public:
    // Needs the context current. A file that cannot be decoded is reported on the log, naming it, and
    // left out. The time it all took is on the log too.
    SpriteTextures();

    // The picture's texture, or 0 when no picture has the name.
    GLuint Find(std::string_view name) const;
    // Whether the name is a picture file that could not be decoded (and has been reported).
    bool IsBroken(std::string_view name) const { return _broken.find(name) != _broken.end(); }
    std::size_t Count() const { return _textures.size(); }
    double LoadMilliseconds() const { return _loadMilliseconds; }

private:
    std::map<std::string, GlTexture, std::less<>> _textures;
    std::set<std::string, std::less<>> _broken;
    double _loadMilliseconds = 0.0;
};

} // namespace Engine::Backend
