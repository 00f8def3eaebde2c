#pragma once
// One look of the enemy's body: its shape (the proportions of torso, head and fists) and one or two
// materials, the main one for the body and the second for its trim (belt, headband, gloves). A skin
// without a second material wears the first on its trim too.

#include "engine/render/Material.h"
#include "engine/render/PrimitiveMesh.h"

#include <glm/vec3.hpp>
#include <optional>
#include <string>

namespace Fendra::EnemySystem {

// The proportions the body's parts are built with.
struct EnemyBodyMesh {
    Engine::PrimitiveShape torsoShape = Engine::PrimitiveShape::Capsule;
    glm::vec3 torsoScale{0.5f, 0.36f, 0.32f};
    glm::vec3 headScale{0.3f};
    glm::vec3 fistScale{0.22f};
};

class EnemyBodySkin {
public:
    std::string name;
    EnemyBodyMesh bodySkin;
    Engine::Material material1;
    std::optional<Engine::Material> material2;

    const EnemyBodyMesh& BodySkin() const { return bodySkin; }
    const Engine::Material& Material1() const { return material1; }
    const std::optional<Engine::Material>& Material2() const { return material2; }
};

} // namespace Fendra::EnemySystem
