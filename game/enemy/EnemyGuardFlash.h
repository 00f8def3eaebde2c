#pragma once
// The flash of a punch that lands on the enemy's raised guard, so that a blocked hit reads apart from
// one that hurts: a pale shield over the gloves that pops out and fades within its duration, its parts
// glowing additively over whatever is behind. The shield's object is shown for the flash only; its
// parts' own opacities are the flash at its brightest.

#include "engine/EngineFwd.h"
#include "engine/core/Object.h"
#include "engine/feedback/FeedbackEffect.h"

#include <utility>
#include <vector>

namespace Fendra::EnemySystem {

struct GuardFlashSettings {
    // Built hidden, its meshes beneath it.
    Engine::GameObject* shield = nullptr;
    float duration = 0.3f;
    // The shield's scale as the flash begins and as it ends, times its own.
    float startScale = 0.8f;
    float endScale = 1.1f;
};

class EnemyGuardFlash final : public Engine::FeedbackEffect {
public:
    explicit EnemyGuardFlash(const GuardFlashSettings& settings);

    float Duration() const override { return _duration; }
    void Begin(const Engine::FeedbackContext& context) override;
    void Step(float seconds) override;
    void End() override;

private:
    void Show(float progress);

    Engine::WeakRef<Engine::GameObject> _shield;
    float _duration;
    float _startScale;
    float _endScale;
    glm::vec3 _restScale{1.0f};
    // Each part with the opacity it was built with.
    std::vector<std::pair<Engine::MeshRenderer*, float>> _parts;
};

} // namespace Fendra::EnemySystem
