#pragma once
// How a mesh's surface looks. Meshes are opaque.

#include <glm/vec3.hpp>

namespace Engine {

enum class Shading {
    // Ambient from sky and ground, the sun, a rim of light along the silhouette and a highlight.
    Lit,
    // The colour as it is, for glowing things and flat backdrops.
    Unlit,
};

struct Material {
    glm::vec3 color{1.0f};
    Shading shading = Shading::Lit;
    // How bright the rim along the silhouette is, 0 for none.
    float rim = 0.35f;
    // How bright the sun's highlight is, 0 for a matte surface.
    float specular = 0.25f;
};

} // namespace Engine
