/*
 * Makes a named child under a parent, gives it a local position and scale, and adds a mesh
 * renderer of one colour; the glowing variant calls the plain one and then adjusts the renderer it
 * gets back.
 */
#include "game/scenes/MeshBuilders.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace Fendra::Scenes {

Engine::MeshRenderer& AddMesh(Engine::GameObject& parent, const char* name, Engine::PrimitiveShape shape,
                              const glm::vec3& position, const glm::vec3& scale, const glm::vec3& color) {
    Engine::GameObject& object = parent.CreateChild(name);
    // Position and scale are both relative to the parent, so scaling the parent also scales the
    // shape.
    object.GetTransform().SetLocalPosition(position);
    object.GetTransform().SetLocalScale(scale);
    Engine::Material material;
    material.color = color;
    return object.AddComponent<Engine::MeshRenderer>(shape, material);
}

Engine::MeshRenderer& AddGlowing(Engine::GameObject& parent, const char* name, Engine::PrimitiveShape shape,
                                 const glm::vec3& position, const glm::vec3& scale, const glm::vec3& color) {
    Engine::MeshRenderer& mesh = AddMesh(parent, name, shape, position, scale, color);
    mesh.GetMaterial().shading = Engine::Shading::Unlit;
    mesh.SetCastsShadow(false);
    return mesh;
}

} // namespace Fendra::Scenes
