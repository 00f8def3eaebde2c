/*
 * Runs a punch tween on an object's local scale from Begin to End, then writes back the scale
 * recorded at Begin.
 */
#include "engine/feedback/ScalePunch.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

namespace Engine {

ScalePunch::ScalePunch(const ScalePunchSettings& settings)
    : _target(settings.target), _targetGiven(settings.target != nullptr), _punch(settings.punch),
      _duration(settings.duration), _vibrato(settings.vibrato), _elasticity(settings.elasticity) {}

void ScalePunch::Begin(const FeedbackContext& context) {
    GameObject* target = _targetGiven ? _target.Get() : &context.owner;
    // Kept apart from _target, which stays empty when the owner is punched, so that End restores
    // the object Begin changed.
    _punched.Reset(target);
    if (!target) return;
    Transform& transform = target->GetTransform();
    _restScale = transform.LocalScale();
    _tween =
        PunchLocalScale(transform, _punch, _duration, _vibrato, _elasticity).SetUpdate(!FollowsTimeScale());
}

void ScalePunch::End() {
    // Killed before the scale is restored, so that the tween cannot write over it afterwards.
    _tween.Kill();
    if (GameObject* punched = _punched.Get()) punched->GetTransform().SetLocalScale(_restScale);
    _punched.Reset();
}

} // namespace Engine
