/*
 * Builds a fixed table of four enemy looks, each a mesh shape with its dimensions, a body material
 * and an optional trim material, and hands it out as a view that cannot change it.
 */
#include "game/enemy/EnemyBodySkins.h"

#include <array>

namespace Fendra::EnemySystem {
namespace {

using Engine::PrimitiveShape;

// A colour given alone gets a specular of 0.25, so the Brawler's body has 0.25 while its trim asks
// for 0.5.
Engine::Material Paint(const glm::vec3& color, float specular = 0.25f) {
    Engine::Material material;
    material.color = color;
    material.specular = specular;
    return material;
}

EnemyBodySkin Skin(std::string name, EnemyBodyMesh mesh, Engine::Material body,
                   std::optional<Engine::Material> trim) {
    return EnemyBodySkin{std::move(name), mesh, body, trim};
}

} // namespace

std::span<const EnemyBodySkin> EnemyBodySkins() {
    // Built once, on the first call, and kept until the program ends. The returned span points
    // into this array, so without static the caller would hold a view of destroyed skins.
    static const std::array<EnemyBodySkin, 4> skins = {
        Skin("Brawler", {PrimitiveShape::Capsule, {0.52f, 0.36f, 0.32f}, glm::vec3(0.3f), glm::vec3(0.23f)},
             Paint({0.78f, 0.16f, 0.14f}), Paint({0.98f, 0.78f, 0.22f}, 0.5f)),
        Skin("Bruiser", {PrimitiveShape::Box, {0.6f, 0.66f, 0.36f}, glm::vec3(0.32f), glm::vec3(0.26f)},
             Paint({0.2f, 0.56f, 0.3f}), std::nullopt),
        Skin("Slugger", {PrimitiveShape::Cylinder, {0.48f, 0.34f, 0.34f}, glm::vec3(0.28f), glm::vec3(0.24f)},
             Paint({0.48f, 0.24f, 0.7f}), Paint({0.96f, 0.96f, 0.96f})),
        Skin("Tank", {PrimitiveShape::Capsule, {0.66f, 0.4f, 0.42f}, glm::vec3(0.34f), glm::vec3(0.28f)},
             Paint({0.16f, 0.24f, 0.52f}), Paint({1.0f, 0.5f, 0.12f}, 0.5f)),
    };
    return skins;
}

} // namespace Fendra::EnemySystem
