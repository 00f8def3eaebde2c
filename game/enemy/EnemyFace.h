#pragma once
// The enemy's face follows the fight: a scowl at rest; hurt for a moment after a hit that takes health
// (eyes squeezed shut, brows up, mouth open, the head thrown back); dizzy while stunned (the pupils
// circle, one each way); knocked out once dead (crosses for eyes, mouth agape). Each frame it poses the
// face's parts from the rest pose they had when it woke, so one expression never leaks into the next.
// The hurt look runs on scaled game time.

#include "engine/EngineFwd.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "game/FendraFwd.h"

#include <array>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string_view>

namespace Fendra::EnemySystem {

class EnemyFace final : public Engine::Component {
public:
    enum class Expression { Scowl, Hurt, Dizzy, KnockedOut };

    struct Eye {
        Engine::Transform* white = nullptr;
        Engine::Transform* pupil = nullptr;
        Engine::Transform* brow = nullptr;
        // Hidden until the knockout.
        Engine::GameObject* cross = nullptr;
    };

    FightingSystem::Health* health = nullptr;
    Enemy_StunState* stunState = nullptr;
    Enemy_DieState* dieState = nullptr;
    // The head the face sits on, which a hurt throws back.
    Engine::Transform* head = nullptr;
    std::array<Eye, 2> eyes{};
    Engine::Transform* mouth = nullptr;
    float hurtSeconds = 0.4f;
    // Degrees the head tips back at the hit.
    float flinchAngle = 18.0f;

    Expression Current() const { return _current; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct RestPose {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
    };
    struct RestEye {
        RestPose white;
        RestPose pupil;
        RestPose brow;
    };

    Expression Wanted() const;
    void Pose(Expression expression);

    Expression _current = Expression::Scowl;
    float _hurtLeft = 0.0f;
    float _seconds = 0.0f;
    std::array<RestEye, 2> _restEyes{};
    RestPose _restMouth;
    RestPose _restHead;
    Engine::Subscription _damaged;
};

std::string_view ExpressionName(EnemyFace::Expression expression);

} // namespace Fendra::EnemySystem
