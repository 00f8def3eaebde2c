/*
 * Collects what is to be drawn into one view by a single walk over the live components. The view
 * holds plain pointers and owns nothing, so it must be gathered again once components are
 * destroyed.
 */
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
    // Without a camera, meshes of every layer are gathered. The mask filters meshes only, not
    // particles or numbers.
    const LayerMask drawn = view.camera ? view.camera->CullingMask() : LayerMask::Everything();
    ForEachLive<Component>(scenes, [&](Component& component) {
        if (auto* mesh = component.As<MeshRenderer>()) {
            if (drawn.Contains(mesh->GetGameObject().Layer())) view.meshes.push_back(mesh);
        } else if (auto* particles = component.As<ParticleSystem>()) {
            view.particles.push_back(particles);
        } else if (auto* numbers = component.As<DamageNumbers>()) {
            view.numbers.push_back(numbers);
        }
    });
}

} // namespace Engine
