/*
 * Adds the swing to the scale saved in Awake: a start of 1 with magnitude 1 runs between 0 and 2.
 */
#include "framework/modules/animation/ScaleAnimationLoop.h"

#include "engine/core/Transform.h"

namespace Vantor::Modules::AnimationSystem {

void ScaleAnimationLoop::Awake() { _startScale = GetTransform().LocalScale(); }

void ScaleAnimationLoop::Apply(const glm::vec3& swing) { GetTransform().SetLocalScale(_startScale + swing); }

} // namespace Vantor::Modules::AnimationSystem
