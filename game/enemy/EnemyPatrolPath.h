#pragma once
// The points the enemy patrols between, drawn as from a shuffle bag: each point once per cycle, in
// random order (the last of one cycle may be the first of the next).

#include "engine/EngineFwd.h"
#include "engine/core/Component.h"

#include <vector>

namespace Fendra::EnemySystem {

class EnemyPatrolPath final : public Engine::Component {
public:
    std::vector<Engine::Transform*> points;

    // The first point when there are fewer than two; none for a path without points.
    Engine::Transform* GetNextPoint();

private:
    std::vector<Engine::Transform*> _chosenPoints;
};

} // namespace Fendra::EnemySystem
