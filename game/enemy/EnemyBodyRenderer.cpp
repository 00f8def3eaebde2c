/*
 * Hands a skin's materials and proportions on to the separate part renderers, skipping parts that
 * are not set, and keeps a copy of both for the getters.
 */
#include "game/enemy/EnemyBodyRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace Fendra::EnemySystem {

void EnemyBodyRenderer::SetSharedMaterials(std::vector<Engine::Material> materials) {
    _sharedMaterials = std::move(materials);
    // front() and back() are undefined on an empty list, so the parts keep the materials they
    // have.
    if (_sharedMaterials.empty()) return;
    if (torso) torso->SetMaterial(_sharedMaterials.front());
    for (const std::vector<Engine::MeshRenderer*>* parts : {&fists, &trim}) {
        for (Engine::MeshRenderer* part : *parts) {
            if (part) part->SetMaterial(_sharedMaterials.back());
        }
    }
}

void EnemyBodyRenderer::SetSharedMesh(const EnemyBodyMesh& mesh) {
    _sharedMesh = mesh;
    if (torso) {
        // Only the torso changes shape; head and fists are just scaled.
        torso->SetShape(mesh.torsoShape);
        torso->GetTransform().SetLocalScale(mesh.torsoScale);
    }
    if (head) head->GetTransform().SetLocalScale(mesh.headScale);
    for (Engine::MeshRenderer* part : fists) {
        if (part) part->GetTransform().SetLocalScale(mesh.fistScale);
    }
}

} // namespace Fendra::EnemySystem
