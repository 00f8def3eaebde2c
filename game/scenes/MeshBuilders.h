#pragma once
// The helpers the 3D sets are built with: a shape of one colour placed under a parent.

#include "engine/EngineFwd.h"
#include "engine/render/PrimitiveMesh.h"

#include <glm/vec3.hpp>

namespace Fendra::Scenes {

Engine::MeshRenderer& AddMesh(Engine::GameObject& parent, const char* name, Engine::PrimitiveShape shape,
                              const glm::vec3& position, const glm::vec3& scale, const glm::vec3& color);
// The same, lit by nothing but its own colour and casting no shadow: glows, sparkles, paper lanterns.
Engine::MeshRenderer& AddGlowing(Engine::GameObject& parent, const char* name, Engine::PrimitiveShape shape,
                                 const glm::vec3& position, const glm::vec3& scale, const glm::vec3& color);

} // namespace Fendra::Scenes
