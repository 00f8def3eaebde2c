/*
 * Turns a skin's description into scene objects in two steps: Read checks the data and fills the
 * template, and Instantiate builds one child object per part under a new root. Building does not
 * change the template, so the same one can serve both hands.
 */
#include "game/player/HandSkinTemplate.h"

#include "engine/assets/AssetReader.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

#include <string_view>

namespace Fendra::Player {
namespace {

// The plane is a floor, not a piece of a glove.
constexpr Engine::PrimitiveShape ModelShapes[] = {Engine::PrimitiveShape::Box, Engine::PrimitiveShape::Sphere,
                                                  Engine::PrimitiveShape::Capsule,
                                                  Engine::PrimitiveShape::Cylinder};

// The file's spelling must match the engine's shape name exactly. The failure message lists the
// shapes by hand, so a change to ModelShapes needs one there too. Fail must not return, as no
// value follows it.
Engine::PrimitiveShape ReadShape(const Engine::AssetReader& part) {
    const std::string name = part.String("shape", "Sphere");
    for (const Engine::PrimitiveShape shape : ModelShapes) {
        if (Engine::PrimitiveShapeName(shape) == name) return shape;
    }
    part.Fail("shape", "'" + name + "' is not Box, Sphere, Capsule or Cylinder");
}

Engine::Shading ReadShading(const Engine::AssetReader& part) {
    const std::string name = part.String("shading", "Lit");
    if (name == "Lit") return Engine::Shading::Lit;
    if (name == "Unlit") return Engine::Shading::Unlit;
    part.Fail("shading", "'" + name + "' is not Lit or Unlit");
}

HandSkinPart ReadPart(const Engine::AssetReader& reader) {
    HandSkinPart part;
    part.name = reader.String("name", "Part");
    part.shape = ReadShape(reader);
    // From here the part's own initial values serve as the defaults, so a field left out of the
    // file keeps what the struct gives it.
    part.position = reader.Vec3("position", part.position);
    part.rotation = reader.Vec3("rotation", part.rotation);
    part.scale = reader.Vec3("scale", part.scale);
    part.material.color = reader.Vec3("color", part.material.color);
    part.material.shading = ReadShading(reader);
    part.material.rim = reader.FloatInRange("rim", part.material.rim, 0.0f, 1.0f);
    part.material.specular = reader.FloatInRange("specular", part.material.specular, 0.0f, 1.0f);
    return part;
}

} // namespace

HandSkinTemplate HandSkinTemplate::Read(const Engine::AssetReader& reader) {
    HandSkinTemplate model;
    model.name = reader.String("name", "");
    if (model.name.empty()) reader.Fail("name", "a hand model needs a name");
    for (const Engine::AssetReader& part : reader.Objects("parts")) model.parts.push_back(ReadPart(part));
    if (model.parts.empty()) reader.Fail("parts", "a hand model needs at least one part");
    return model;
}

Engine::GameObject& HandSkinTemplate::Instantiate(Engine::GameObject& container, bool mirrored) const {
    Engine::GameObject& root = container.CreateChild(name);
    // Mirrored in x by placement and turn, not by a negative scale, which would turn the meshes inside out.
    const glm::vec3 flip = mirrored ? glm::vec3(-1.0f, 1.0f, 1.0f) : glm::vec3(1.0f);
    // A reflection in x keeps turns about x and reverses those about y and z: a turn of (10, 20,
    // 30) becomes (10, -20, -30), while a position of (1, 2, 3) becomes (-1, 2, 3).
    const glm::vec3 turnFlip = mirrored ? glm::vec3(1.0f, -1.0f, -1.0f) : glm::vec3(1.0f);
    for (const HandSkinPart& part : parts) {
        Engine::GameObject& object = root.CreateChild(part.name);
        object.GetTransform().SetLocalPosition(part.position * flip);
        object.GetTransform().SetLocalEulerAngles(part.rotation * turnFlip);
        // Scale needs no flip, because each shape that Read accepts is its own mirror image.
        object.GetTransform().SetLocalScale(part.scale);
        object.AddComponent<Engine::MeshRenderer>(part.shape, part.material).SetCastsShadow(false);
    }
    return root;
}

} // namespace Fendra::Player
