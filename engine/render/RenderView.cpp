#include "engine/render/RenderView.h"

#include "engine/render/Camera.h"
#include "engine/render/DamageNumbers.h"
#include "engine/render/Light.h"
#include "engine/render/LiveComponents.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace Engine {

void GatherRenderView(SceneManager& scenes, RenderView& view) {
    view.camera = Camera::Main(scenes);
    view.light = Light::Main(scenes);
    view.meshes.clear();
    view.particles.clear();
    view.numbers.clear();
    const LayerMask drawn = view.camera ? view.camera->CullingMask() : LayerMask::Everything();
    ForEachLive<Component>(scenes, [&](Component& component) {
        if (auto* mesh = dynamic_cast<MeshRenderer*>(&component)) {
            if (drawn.Contains(mesh->GetGameObject().Layer())) view.meshes.push_back(mesh);
        } else if (auto* particles = dynamic_cast<ParticleSystem*>(&component)) {
            view.particles.push_back(particles);
        } else if (auto* numbers = dynamic_cast<DamageNumbers*>(&component)) {
            view.numbers.push_back(numbers);
        }
    });
}

} // namespace Engine
