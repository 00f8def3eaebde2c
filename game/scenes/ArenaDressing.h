#pragma once
// The arena's festive dressing behind the enemy, and its idle motion: banners hung on the two pillars
// either side of the view, a string of paper lanterns between them, sky lanterns idling far off over
// the hills, and the clouds drifting. Everything sways on the framework's endless sine loops or rides
// its paths, on scaled game time, so a pause holds the scene still.

#include "engine/EngineFwd.h"

#include <glm/vec3.hpp>

namespace Fendra::Scenes {

// The pillars are given by their bases on the ground, as seen from the ring: left, then right.
void AddArenaDressing(Engine::GameObject& stage, const glm::vec3& leftPillar, const glm::vec3& rightPillar);

// Gives a cloud (its puffs beneath it) a slow drift to and fro. Clouds differ by their pace, not by a
// random start, so the scenery draws none of the fight's random numbers.
void AddCloudDrift(Engine::GameObject& cloud, float speed);

} // namespace Fendra::Scenes
