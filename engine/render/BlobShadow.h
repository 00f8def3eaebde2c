#pragma once
// A soft dark disc on the ground under a mesh: the cheap shadow of a phone game. It fades out and
// spreads as the mesh rises, and is gone above FadeHeight.

#include "engine/EngineFwd.h"

#include <glm/vec3.hpp>
#include <optional>

namespace Engine {

struct BlobShadow {
    static constexpr float FadeHeight = 3.0f;
    static constexpr float MaxOpacity = 0.45f;

    glm::vec3 centre{0.0f}; // on the ground
    float radius = 0.0f;
    float opacity = 0.0f;
};

// None for meshes that cast no shadow, sit below the ground or float above FadeHeight. Rotation is
// not taken into account: the shadow is that of the upright shape.
std::optional<BlobShadow> BlobShadowUnder(const MeshRenderer& mesh);

} // namespace Engine
