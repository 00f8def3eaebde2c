#pragma once
// What a renderer draws this frame: the main camera and light, and every live mesh on a layer the
// camera draws, particle system and set of damage numbers in the loaded scenes, in hierarchy order.

#include "engine/EngineFwd.h"

#include <vector>

namespace Engine {

struct RenderView {
    const Camera* camera = nullptr;
    const Light* light = nullptr;
    std::vector<const MeshRenderer*> meshes;
    std::vector<const ParticleSystem*> particles;
    std::vector<const DamageNumbers*> numbers;
};

// Fills `view`, reusing its vectors' storage from frame to frame.
void GatherRenderView(SceneManager& scenes, RenderView& view);

} // namespace Engine
