/*
 * Derives a mesh's disc shadow from its position, scale and shape alone, against a flat ground at
 * GroundHeight.
 */
#include "engine/render/BlobShadow.h"

#include "engine/core/Transform.h"
#include "engine/render/Ground.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace Engine {

std::optional<BlobShadow> BlobShadowUnder(const MeshRenderer& mesh) {
    if (!mesh.CastsShadow()) return std::nullopt;
    const Transform& transform = mesh.GetTransform();
    const glm::vec3 centre = transform.Position();
    // A mirrored, negative scale must still give positive extents.
    const glm::vec3 half = PrimitiveHalfExtents(mesh.Shape()) * glm::abs(transform.LossyScale());
    // Measured from the mesh's underside; it passes -half.y when the centre sinks below the
    // ground.
    const float height = centre.y - half.y - GroundHeight;
    // A little below the ground still counts: feet sink into the floor during a landing.
    if (height < -half.y || height >= BlobShadow::FadeHeight) return std::nullopt;
    // At a height of 1.5 rise is 0.5, so the radius is 1.3 times the wider half side and the
    // opacity 0.225.
    const float rise = std::max(height, 0.0f) / BlobShadow::FadeHeight;
    BlobShadow shadow;
    shadow.centre = {centre.x, GroundHeight, centre.z};
    shadow.radius = std::max(half.x, half.z) * (1.1f + 0.4f * rise);
    shadow.opacity = BlobShadow::MaxOpacity * (1.0f - rise);
    return shadow;
}

} // namespace Engine
