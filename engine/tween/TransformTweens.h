#pragma once
// Tweens of a transform: position, scale and rotation, punches, and motion along paths.
//
//   Engine::TweenLocalPosition(transform, {0, 1, 0}, 0.3f).SetEase(Engine::Ease::OutBack);
//   Engine::TweenLocalEulerAngles(transform, {0, 720, 0}, 1.0f, Engine::RotateMode::FullTurns);
//   Engine::PunchLocalScale(transform, glm::vec3(0.2f), 0.25f);
//   Engine::MoveAlongPath(transform, {Engine::PathType::CatmullRom, {a, b, c}}, 2.0f,
//                         Engine::PathOrientation::FollowPath);
//
// All of them start from the transform's value when the tween starts (after its delay) and are owned by
// its object: destroying the object stops them, and KillTweensOf(object) kills them.

#include "engine/EngineFwd.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPath.h"

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Engine {

enum class RotateMode : std::uint8_t {
    Shortest,  // to the end rotation the short way round
    FullTurns, // the Euler angles blend as numbers, so that 360 degrees is a whole turn
};

enum class PathOrientation : std::uint8_t {
    Keep,       // the rotation is left alone
    FollowPath, // faces along the path (+z forward, +y up)
};

Tween TweenLocalPosition(Transform& transform, const glm::vec3& to, float duration);
Tween TweenPosition(Transform& transform, const glm::vec3& to, float duration);
Tween TweenLocalScale(Transform& transform, const glm::vec3& to, float duration);
Tween TweenLocalRotation(Transform& transform, const glm::quat& to, float duration);
Tween TweenRotation(Transform& transform, const glm::quat& to, float duration);
// In degrees, as Transform's Euler angles.
Tween TweenLocalEulerAngles(Transform& transform, const glm::vec3& degrees, float duration,
                            RotateMode mode = RotateMode::Shortest);
Tween TweenEulerAngles(Transform& transform, const glm::vec3& degrees, float duration,
                       RotateMode mode = RotateMode::Shortest);

// See Punch.h for vibrato and elasticity; the rotation punch is in Euler degrees.
Tween PunchLocalPosition(Transform& transform, const glm::vec3& punch, float duration, int vibrato = 10,
                         float elasticity = 1.0f);
Tween PunchLocalScale(Transform& transform, const glm::vec3& punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f);
Tween PunchLocalRotation(Transform& transform, const glm::vec3& degrees, float duration, int vibrato = 10,
                         float elasticity = 1.0f);

// The path's points are in world space, or for the local one, in the parent's space.
Tween MoveAlongPath(Transform& transform, TweenPath path, float duration,
                    PathOrientation orientation = PathOrientation::Keep);
Tween MoveAlongLocalPath(Transform& transform, TweenPath path, float duration,
                         PathOrientation orientation = PathOrientation::Keep);

} // namespace Engine
