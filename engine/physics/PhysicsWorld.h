#pragma once
// The live colliders of the running runtime, character controllers among them, in the order they
// were enabled. Colliders join as they are enabled and leave as they are disabled or destroyed, so a
// query looks at no component that could not be hit.
//
// A tree of bounding boxes over the colliders (the broad phase) lets a query look only at the ones
// near it. Each box is a little larger than its collider, so that small moves leave the tree alone;
// a collider whose transform or shape changed has its box brought up to date at the next query.

#include "engine/EngineFwd.h"
#include "engine/physics/ColliderShape.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of the running runtime.
    static PhysicsWorld& Current();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    // Told by a collider whose world shape changed.
    void Moved(Collider& collider);
    std::span<Collider* const> Colliders() const { return _colliders; }
    // The colliders without bounds: planes, and shapes placed at points that are not numbers.
    std::span<Collider* const> Unbounded() const { return _unbounded; }

    // Every collider that may reach into the sphere, in the order they were enabled: those whose
    // boxes meet the sphere's box, and all unbounded ones. The view stays valid until the next call.
    std::span<Collider* const> Near(const SphereShape& reach);
    // Whether `hits` holds for any collider that may reach into the sphere. Colliders are tried in no
    // set order, and the walk stops at the first that hits: for questions whose answer order cannot change.
    bool AnyNear(const SphereShape& reach, const std::function<bool(Collider&)>& hits);

    // Reused by the queries that hand back a view of their results.
    std::vector<Collider*>& QueryBuffer() { return _queryBuffer; }

private:
    struct Tree;

    static bool EnabledEarlier(const Collider* a, const Collider* b);
    void Clear();
    void Place(Collider& collider);
    void Flush();

    const Lifecycle* _runtime = nullptr;
    std::unique_ptr<Tree> _tree;
    std::uint64_t _enabledCount = 0;
    std::vector<Collider*> _colliders;
    std::vector<Collider*> _unbounded;
    std::vector<Collider*> _moved;
    std::vector<Collider*> _near;
    std::vector<Collider*> _queryBuffer;
};

} // namespace Engine
