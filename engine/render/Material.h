#pragma once
// How a mesh's surface looks: drawn as a toon, its light in two tones with a narrow step between them,
// a band of rim light along the silhouette, a crisp highlight and a dark ink outline.

#include "engine/render/BlendMode.h"

#include <glm/vec3.hpp>

namespace Engine {

enum class Shading {
    // Ambient from sky and ground, the sun in two tones, the rim, the highlight and the outline.
    Lit,
    // The colour as it is, for glowing things and flat backdrops; never outlined.
    Unlit,
};

struct Material {
    glm::vec3 color{1.0f};
    Shading shading = Shading::Lit;
    // How bright the rim along the silhouette is, 0 for none.
    float rim = 0.35f;
    // How bright the sun's highlight is, 0 for a matte surface.
    float specular = 0.25f;
    // The ink line around the silhouette of a lit mesh, as a share of the screen's height, so that it
    // reads the same on every screen; 0 for none. A mesh small on the screen gets a thinner one.
    float outline = 0.004f;
    BlendMode blend = BlendMode::Opaque;
    // For the blended modes: 1 draws the full colour, 0 nothing.
    float opacity = 1.0f;
};

} // namespace Engine
