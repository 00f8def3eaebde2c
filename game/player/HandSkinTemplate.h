#pragma once
// A hand model described as data: named parts, each one of the engine's primitive shapes with a place,
// a turn, a size and a material. The skin assets carry one; a hand places a copy under its container.
//
//     "skin": {"name": "Classic", "parts": [
//         {"name": "Fist", "shape": "Sphere", "position": [0, 0, 0], "rotation": [0, 0, 0],
//          "scale": [0.34, 0.3, 0.38], "color": [0.85, 0.1, 0.12], "shading": "Lit",
//          "rim": 0.35, "specular": 0.25}]}
//
// "name" is required (the saved progress of a skin is keyed by it) and so is at least one part;
// "shape" is one of Box, Sphere, Capsule and Cylinder; a part's other fields default as shown, with a
// white colour. Positions are in the hand's own space: +z points along the punch, +x to the outside of
// a right hand.

#include "engine/EngineFwd.h"
#include "engine/render/Material.h"
#include "engine/render/PrimitiveMesh.h"

#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace Fendra::Player {

struct HandSkinPart {
    std::string name;
    Engine::PrimitiveShape shape = Engine::PrimitiveShape::Sphere;
    glm::vec3 position{0.0f};
    // Euler angles in degrees.
    glm::vec3 rotation{0.0f};
    glm::vec3 scale{1.0f};
    Engine::Material material;
};

class HandSkinTemplate {
public:
    std::string name;
    std::vector<HandSkinPart> parts;

    // Throws an AssetError naming the file and the field when the description is not complete.
    static HandSkinTemplate Read(const Engine::AssetReader& reader);

    // Builds a copy named after the template under `container`; `mirrored` makes a left hand of a
    // right one.
    Engine::GameObject& Instantiate(Engine::GameObject& container, bool mirrored) const;
};

} // namespace Fendra::Player
