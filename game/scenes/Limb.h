#pragma once
// A limb drawn between two points that move on their own (a shoulder on the torso, a fist on its
// animated bone): after the frame's animation it stands its object's +y axis from one to the other and
// stretches it to reach, so a mesh 2 tall along y, as the capsule is, spans them exactly. Its parents
// must not scale it, as the fighter's root does not.

#include "engine/EngineFwd.h"
#include "engine/core/Component.h"

namespace Fendra::Scenes {

class Limb final : public Engine::Component {
public:
    Engine::Transform* from = nullptr;
    Engine::Transform* to = nullptr;
    float thickness = 0.1f;

    void Awake() override;
    void LateUpdate() override;
};

} // namespace Fendra::Scenes
