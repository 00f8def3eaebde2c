/*
 * Starts tweens on a Transform by pairing one of its getters with the matching setter. Moves,
 * scales and turns to an end value go through TweenProperty, while punches and paths wrap the pair
 * in a target from PropertyOf and give it to the current TweenManager. Getter and setter must work
 * in the same space, local or world, or the value read at the start would be written back in the
 * wrong one. Paths can also pass a function that turns the transform along its direction of
 * travel.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/Transform.h"
#include "engine/tween/TweenProperty.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace Engine {
namespace {

template <auto Getter, auto Setter>
TweenTarget PropertyOf(Transform& transform) {
    using Value = detail::PropertyValue<Getter, Transform>;
    // The target holds the transform's bare address, so the owner goes with it to tie the tween to
    // the object's lifetime.
    return {&transform, MakeTweenGetter<Getter, Transform>(), MakeTweenSetter<Setter, Transform, Value>(),
            TweenOwnerOf(transform)};
}

// The direction must have unit length, as both the test on y and quatLookAtLH rely on it. The
// limit 0.999 switches the up axis within about 2.6 degrees of vertical, before direction and up
// become parallel and leave the sideways axis undefined.
glm::quat FacingAlong(const glm::vec3& direction) {
    // Straight up or down, "up" cannot be +y: the forward axis of the world stands in.
    const glm::vec3 up = std::abs(direction.y) > 0.999f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    return glm::quatLookAtLH(direction, up);
}

// The object must be the Transform address that PropertyOf stored, since the cast is unchecked.
void FaceAlongInWorld(void* object, const glm::vec3& direction) {
    static_cast<Transform*>(object)->SetRotation(FacingAlong(direction));
}

// Sets the local rotation because the direction comes from a path in the parent's space.
void FaceAlongInParent(void* object, const glm::vec3& direction) {
    static_cast<Transform*>(object)->SetLocalRotation(FacingAlong(direction));
}

} // namespace

Tween TweenLocalPosition(Transform& transform, const glm::vec3& to, float duration) {
    return TweenProperty<&Transform::LocalPosition, &Transform::SetLocalPosition>(transform, to, duration);
}

Tween TweenPosition(Transform& transform, const glm::vec3& to, float duration) {
    return TweenProperty<&Transform::Position, &Transform::SetPosition>(transform, to, duration);
}

Tween TweenLocalScale(Transform& transform, const glm::vec3& to, float duration) {
    return TweenProperty<&Transform::LocalScale, &Transform::SetLocalScale>(transform, to, duration);
}

Tween TweenLocalRotation(Transform& transform, const glm::quat& to, float duration) {
    return TweenProperty<&Transform::LocalRotation, &Transform::SetLocalRotation>(transform, to, duration);
}

Tween TweenRotation(Transform& transform, const glm::quat& to, float duration) {
    return TweenProperty<&Transform::Rotation, &Transform::SetRotation>(transform, to, duration);
}

Tween TweenLocalEulerAngles(Transform& transform, const glm::vec3& degrees, float duration, RotateMode mode) {
    // Blending the angles as numbers keeps whole turns: from 0 to 720 degrees about y spins twice.
    // As a quaternion, 720 degrees equals no rotation, so the other branch would not move at all.
    if (mode == RotateMode::FullTurns) {
        return TweenProperty<&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles>(
            transform, degrees, duration);
    }
    return TweenLocalRotation(transform, glm::quat(glm::radians(degrees)), duration);
}

Tween TweenEulerAngles(Transform& transform, const glm::vec3& degrees, float duration, RotateMode mode) {
    if (mode == RotateMode::FullTurns) {
        return TweenProperty<&Transform::EulerAngles, &Transform::SetEulerAngles>(transform, degrees,
                                                                                  duration);
    }
    // The quaternion constructor takes radians, hence the conversion; the FullTurns branch passes
    // degrees straight to the setter.
    return TweenRotation(transform, glm::quat(glm::radians(degrees)), duration);
}

Tween PunchLocalPosition(Transform& transform, const glm::vec3& punch, float duration, int vibrato,
                         float elasticity) {
    return TweenManager::Current().Punch(
        PropertyOf<&Transform::LocalPosition, &Transform::SetLocalPosition>(transform), TweenBlend::Lerp,
        punch, duration, vibrato, elasticity);
}

Tween PunchLocalScale(Transform& transform, const glm::vec3& punch, float duration, int vibrato,
                      float elasticity) {
    return TweenManager::Current().Punch(
        PropertyOf<&Transform::LocalScale, &Transform::SetLocalScale>(transform), TweenBlend::Lerp, punch,
        duration, vibrato, elasticity);
}

Tween PunchLocalRotation(Transform& transform, const glm::vec3& degrees, float duration, int vibrato,
                         float elasticity) {
    // The property is a quaternion while the punch stays a vector of Euler degrees, so this one
    // asks for Slerp where the position and scale punches use Lerp.
    return TweenManager::Current().Punch(
        PropertyOf<&Transform::LocalRotation, &Transform::SetLocalRotation>(transform), TweenBlend::Slerp,
        degrees, duration, vibrato, elasticity);
}

Tween MoveAlongPath(Transform& transform, TweenPath path, float duration, PathOrientation orientation) {
    // A null orienter leaves the rotation alone.
    const TweenOrienter orient = orientation == PathOrientation::FollowPath ? &FaceAlongInWorld : nullptr;
    return TweenManager::Current().Path(PropertyOf<&Transform::Position, &Transform::SetPosition>(transform),
                                        std::move(path), duration, orient);
}

Tween MoveAlongLocalPath(Transform& transform, TweenPath path, float duration, PathOrientation orientation) {
    // The orienter has to match the local setters below; the world one would ignore the parent's
    // rotation.
    const TweenOrienter orient = orientation == PathOrientation::FollowPath ? &FaceAlongInParent : nullptr;
    return TweenManager::Current().Path(
        PropertyOf<&Transform::LocalPosition, &Transform::SetLocalPosition>(transform), std::move(path),
        duration, orient);
}

} // namespace Engine
