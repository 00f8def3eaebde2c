#include "platform/physics/PhysicsWorld.h"

#include "platform/core/Runtime.h"

#include <algorithm>

namespace Engine {

PhysicsWorld& PhysicsWorld::Current() {
    // One runtime lives at a time and all its colliders leave before it goes, so a single world
    // serves each runtime in turn; one left behind by an earlier runtime starts over.
    static PhysicsWorld world;
    const Runtime& runtime = Runtime::Current();
    if (world._runtime != &runtime) {
        world._colliders.clear();
        world._queryBuffer.clear();
        world._runtime = &runtime;
    }
    return world;
}

void PhysicsWorld::Add(Collider& collider) { _colliders.push_back(&collider); }

void PhysicsWorld::Remove(Collider& collider) {
    // Scenes unload from their last object back, so the one leaving is most often near the end.
    const auto found = std::find(_colliders.rbegin(), _colliders.rend(), &collider);
    if (found != _colliders.rend()) _colliders.erase(std::next(found).base());
}

} // namespace Engine
