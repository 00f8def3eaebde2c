/*
 * Picks one expression a frame and sets the face's parts to match. Awake stores the rest
 * transforms that Pose builds on, the damage subscription refills the hurt timer, and Update asks
 * Wanted for the expression, poses it and then runs the timer down. Awake has to come before the
 * first Pose, which would otherwise work from default transforms.
 */
#include "game/enemy/EnemyFace.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/enemy/states/Enemy_DieState.h"
#include "game/enemy/states/Enemy_StunState.h"
#include "game/fighting/Health.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace Fendra::EnemySystem {
namespace {

// One full circle takes 0.625 s.
constexpr float DizzyTurnsPerSecond = 1.6f;
// How far a dizzy pupil strays from its place, as a share of the eye's size.
constexpr float DizzyReach = 0.25f;

struct Pose {
    glm::vec3 position;
    glm::quat rotation;
    glm::vec3 scale;
};

void Place(Engine::Transform* transform, const glm::vec3& position, const glm::quat& rotation,
           const glm::vec3& scale) {
    // A face may lack parts; a null one is skipped.
    if (!transform) return;
    transform->SetLocalPosition(position);
    transform->SetLocalRotation(rotation);
    transform->SetLocalScale(scale);
}

glm::quat Roll(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f)); }

} // namespace

std::string_view ExpressionName(EnemyFace::Expression expression) {
    switch (expression) {
    case EnemyFace::Expression::Scowl:
        return "Scowl";
    case EnemyFace::Expression::Hurt:
        return "Hurt";
    case EnemyFace::Expression::Dizzy:
        return "Dizzy";
    case EnemyFace::Expression::KnockedOut:
        return "KnockedOut";
    }
    return "Scowl";
}

void EnemyFace::Awake() {
    // A missing part gets the default rest pose, so _restEyes keeps the same indices as eyes and
    // Pose can read it without checks.
    const auto rest = [](const Engine::Transform* transform) {
        return transform
                   ? RestPose{transform->LocalPosition(), transform->LocalRotation(), transform->LocalScale()}
                   : RestPose{};
    };
    for (std::size_t i = 0; i < eyes.size(); ++i) {
        _restEyes[i] = {rest(eyes[i].white), rest(eyes[i].pupil), rest(eyes[i].brow)};
        if (eyes[i].cross) eyes[i].cross->SetActive(false);
    }
    _restMouth = rest(mouth);
    _restHead = rest(head);
}

void EnemyFace::OnEnable() {
    if (!health) return;
    _damaged = health->OnDamage.SubscribeScoped([this](const FightingSystem::DamageResultData& result) {
        // A hit that takes no health leaves the face alone. A new hit refills the timer rather
        // than adding to it, so quick hits never stretch the look past hurtSeconds after the last
        // one.
        if (result.ActualDamageAmount > 0.0f) _hurtLeft = hurtSeconds;
    });
}

void EnemyFace::OnDisable() { _damaged.Release(); }

// The order is the priority: death hides a stun, and a stun hides a hurt. The hurt timer runs on
// underneath, so a short hurt can end unseen during a stun.
EnemyFace::Expression EnemyFace::Wanted() const {
    if (dieState && dieState->IsActive()) return Expression::KnockedOut;
    if (stunState && stunState->IsActive()) return Expression::Dizzy;
    if (_hurtLeft > 0.0f) return Expression::Hurt;
    return Expression::Scowl;
}

void EnemyFace::Update() {
    const float deltaTime = Engine::Time::DeltaTime();
    _seconds += deltaTime;
    _current = Wanted();
    Pose(_current);
    // Counted down after posing, so that the first pose after a hit still sees the full
    // hurtSeconds.
    if (_hurtLeft > 0.0f) _hurtLeft -= deltaTime;
}

void EnemyFace::Pose(Expression expression) {
    // 1 at the hit, easing to 0 as the hurt look ends.
    const float hurt = hurtSeconds > 0.0f ? std::max(0.0f, _hurtLeft) / hurtSeconds : 0.0f;
    // Squared, the flinch falls away fastest right after the hit: with half the time left, 18
    // degrees are down to 4.5.
    const float tipBack = expression == Expression::Hurt ? flinchAngle * hurt * hurt : 0.0f;
    if (head) {
        head->SetLocalPosition(_restHead.position + glm::vec3(0.0f, 0.0f, -0.08f * hurt * hurt));
        head->SetLocalRotation(_restHead.rotation *
                               glm::angleAxis(glm::radians(-tipBack), glm::vec3(1.0f, 0.0f, 0.0f)));
    }
    for (std::size_t i = 0; i < eyes.size(); ++i) {
        const Eye& eye = eyes[i];
        const RestEye& rest = _restEyes[i];
        // The eye on the face's +x side; its brow's inner end is lowered by rolling towards it.
        const float side = rest.white.position.x >= 0.0f ? 1.0f : -1.0f;
        // Each value starts from rest and the cases change only what differs, so Scowl, which
        // changes nothing, brings the rest pose back.
        glm::vec3 whiteScale = rest.white.scale;
        glm::vec3 pupilPosition = rest.pupil.position;
        glm::vec3 browPosition = rest.brow.position;
        glm::quat browRotation = rest.brow.rotation;
        bool pupilShown = true;
        bool whiteShown = true;
        switch (expression) {
        case Expression::Scowl:
            break;
        case Expression::Hurt:
            whiteScale.y *= 0.2f;
            pupilShown = false;
            browPosition.y += 0.05f;
            // Replaces the brow's rest rotation instead of adding to it. The minus sign raises the
            // inner end, the reverse of a frown.
            browRotation = Roll(-side * 14.0f);
            break;
        case Expression::Dizzy: {
            // The side's sign reverses the angle, so the two pupils circle in opposite directions.
            const float turn = glm::two_pi<float>() * DizzyTurnsPerSecond * _seconds * side;
            pupilPosition +=
                DizzyReach * rest.white.scale.x * glm::vec3(std::cos(turn), std::sin(turn), 0.0f);
            browPosition.y += 0.04f;
            // The sine already carries the side's sign, and multiplying by side again cancels it:
            // both brows rock the same way together, up to 8 degrees.
            browRotation = Roll(side * 8.0f * std::sin(turn));
            break;
        }
        case Expression::KnockedOut:
            whiteShown = false;
            pupilShown = false;
            browPosition.y += 0.06f;
            browRotation = Roll(-side * 10.0f);
            break;
        }
        Place(eye.white, rest.white.position, rest.white.rotation, whiteScale);
        Place(eye.pupil, pupilPosition, rest.pupil.rotation, rest.pupil.scale);
        Place(eye.brow, browPosition, browRotation, rest.brow.scale);
        // Set for every expression, so that an eye hidden by a hurt or a knockout returns with the
        // next look.
        if (eye.white) eye.white->GetGameObject().SetActive(whiteShown);
        if (eye.pupil) eye.pupil->GetGameObject().SetActive(pupilShown);
        if (eye.cross) eye.cross->SetActive(expression == Expression::KnockedOut);
    }
    if (mouth) {
        glm::vec3 scale = _restMouth.scale;
        glm::quat rotation = _restMouth.rotation;
        if (expression == Expression::Hurt || expression == Expression::KnockedOut) {
            scale.y *= 3.2f;
            scale.x *= 0.75f;
        } else if (expression == Expression::Dizzy) {
            // Rocks the mouth up to 12 degrees either way around its rest rotation, once a second.
            rotation = _restMouth.rotation * Roll(12.0f * std::sin(glm::two_pi<float>() * _seconds));
        }
        Place(mouth, _restMouth.position, rotation, scale);
    }
}

} // namespace Fendra::EnemySystem
