#pragma once
// The offset of a punch: a push towards `punch` that swings back and forth around the start and dies
// away, ending exactly where it began.
//
// `vibrato` is how many times it swings back after the first push; `elasticity` (0..1) is how far
// those swings go past the start, as a share of how far they go towards the punch.

#include <glm/vec3.hpp>

namespace Engine {

glm::vec3 PunchOffset(const glm::vec3& punch, float progress, int vibrato, float elasticity);

} // namespace Engine
