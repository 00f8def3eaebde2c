/*
 * Draws patrol points at random, redrawing until one comes up that this cycle has not used.
 */
#include "game/enemy/EnemyPatrolPath.h"

#include "engine/random/Random.h"

#include <algorithm>

namespace Fendra::EnemySystem {

Engine::Transform* EnemyPatrolPath::GetNextPoint() {
    if (points.empty()) return nullptr;
    if (points.size() < 2) return points.front();
    std::vector<Engine::Transform*> distinct = points;
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    // Compared with the distinct points, since the list may repeat one: with A, A, B the cycle
    // ends after two draws, where waiting for three would loop forever.
    if (_chosenPoints.size() >= distinct.size()) _chosenPoints.clear();
    Engine::Transform* point = nullptr;
    do {
        point = points[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(points.size())))];
    } while (std::find(_chosenPoints.begin(), _chosenPoints.end(), point) != _chosenPoints.end());
    _chosenPoints.push_back(point);
    return point;
}

} // namespace Fendra::EnemySystem
