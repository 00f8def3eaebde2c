#pragma once
// The live colliders of the running runtime, character controllers among them, in the order they
// were enabled. Colliders join as they are enabled and leave as they are disabled or destroyed, so a
// query looks at no component that could not be hit.

#include <span>
#include <vector>

namespace Engine {

class Collider;
class Runtime;

class PhysicsWorld {
public:
    // The world of the running runtime.
    static PhysicsWorld& Current();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    std::span<Collider* const> Colliders() const { return _colliders; }

    // Reused by the queries that hand back a view of their results.
    std::vector<Collider*>& QueryBuffer() { return _queryBuffer; }

private:
    const Runtime* _runtime = nullptr;
    std::vector<Collider*> _colliders;
    std::vector<Collider*> _queryBuffer;
};

} // namespace Engine
