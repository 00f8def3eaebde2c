#pragma once
// MeshRenderer: draws one of the primitive shapes with a material, placed by the object's transform.
// Disabling the component hides the mesh.

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/PrimitiveMesh.h"

namespace Engine {

class MeshRenderer final : public Component {
public:
    // Spheres and capsules, the round things that stand on the ground, cast a blob shadow at first.
    explicit MeshRenderer(PrimitiveShape shape = PrimitiveShape::Box, const Material& material = {})
        : _shape(shape), _material(material),
          _castsShadow(shape == PrimitiveShape::Sphere || shape == PrimitiveShape::Capsule) {}

    PrimitiveShape Shape() const { return _shape; }
    void SetShape(PrimitiveShape shape) { _shape = shape; }
    const Material& GetMaterial() const { return _material; }
    Material& GetMaterial() { return _material; }
    void SetMaterial(const Material& material) { _material = material; }
    bool CastsShadow() const { return _castsShadow; }
    void SetCastsShadow(bool casts) { _castsShadow = casts; }

private:
    PrimitiveShape _shape;
    Material _material;
    bool _castsShadow;
};

} // namespace Engine
