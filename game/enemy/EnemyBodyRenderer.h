#pragma once
// The drawn body of the enemy, the parts of primitive shapes its bones carry. Like a skinned mesh it
// takes shared materials, in order (the body's, then the trim's; the fists and trim wear the last one there
// is), and a mesh, the proportions its parts are scaled to.

#include "engine/EngineFwd.h"
#include "engine/core/Component.h"
#include "game/enemy/EnemyBodySkin.h"

#include <vector>

namespace Fendra::EnemySystem {

class EnemyBodyRenderer final : public Engine::Component {
public:
    Engine::MeshRenderer* torso = nullptr;
    Engine::MeshRenderer* head = nullptr;
    // The fists and the trim (belt, headband, the gloves' thumbs) wear the second material.
    std::vector<Engine::MeshRenderer*> fists;
    std::vector<Engine::MeshRenderer*> trim;

    const std::vector<Engine::Material>& SharedMaterials() const { return _sharedMaterials; }
    void SetSharedMaterials(std::vector<Engine::Material> materials);
    const EnemyBodyMesh& SharedMesh() const { return _sharedMesh; }
    void SetSharedMesh(const EnemyBodyMesh& mesh);

private:
    std::vector<Engine::Material> _sharedMaterials;
    EnemyBodyMesh _sharedMesh;
};

} // namespace Fendra::EnemySystem
