#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Lifecycle.h"
#include "engine/physics/Collider.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>

namespace Engine {
namespace {

// How much larger than its collider a box in the tree is: moves shorter than this keep their box.
constexpr float BoxMargin = 0.2f;
// Boxes go into the tree one by one next to the nearest one, which for rows of colliders added in
// order makes a tree as deep as it is wide; it is rebuilt balanced once this share of its leaves
// has gone in or moved since the last rebuild.
constexpr int RebalanceShare = 4;
constexpr int RebalanceMinimum = 8;

struct Box {
    glm::vec3 min;
    glm::vec3 max;
};

bool IsFinite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

std::optional<Box> BoundsOf(const ColliderShape& shape) {
    std::optional<Box> box;
    if (const auto* sphere = std::get_if<SphereShape>(&shape)) {
        box = Box{sphere->center - sphere->radius, sphere->center + sphere->radius};
    } else if (const auto* capsule = std::get_if<CapsuleShape>(&shape)) {
        box = Box{glm::min(capsule->start, capsule->end) - capsule->radius,
                  glm::max(capsule->start, capsule->end) + capsule->radius};
    } else if (const auto* cuboid = std::get_if<BoxShape>(&shape)) {
        const glm::mat3 axes = glm::mat3_cast(cuboid->rotation);
        const glm::vec3 reach = glm::abs(axes[0]) * cuboid->halfExtents.x +
                                glm::abs(axes[1]) * cuboid->halfExtents.y +
                                glm::abs(axes[2]) * cuboid->halfExtents.z;
        box = Box{cuboid->center - reach, cuboid->center + reach};
    }
    if (box && (!IsFinite(box->min) || !IsFinite(box->max))) box.reset();
    return box;
}

btDbvtVolume Volume(const Box& box) {
    return btDbvtVolume::FromMM(btVector3(box.min.x, box.min.y, box.min.z),
                                btVector3(box.max.x, box.max.y, box.max.z));
}

} // namespace

struct PhysicsWorld::Tree {
    btDbvt boxes;
    // Kept between queries, so that walking the tree allocates nothing.
    std::vector<const btDbvtNode*> stack;
    int insertsSinceRebalance = 0;

    void Rebalance() {
        if (insertsSinceRebalance < std::max(RebalanceMinimum, boxes.m_leaves / RebalanceShare)) return;
        boxes.optimizeTopDown();
        insertsSinceRebalance = 0;
    }

    // Gives `visit` each collider whose box meets the reach's, until it answers true; says whether one did.
    template <class Visit>
    bool VisitNear(const SphereShape& reach, Visit&& visit) {
        const glm::vec3 extent(reach.radius);
        const btDbvtVolume query = Volume({reach.center - extent, reach.center + extent});
        if (boxes.m_root) stack.push_back(boxes.m_root);
        while (!stack.empty()) {
            const btDbvtNode* node = stack.back();
            stack.pop_back();
            if (!Intersect(node->volume, query)) continue;
            if (!node->isleaf()) {
                stack.push_back(node->childs[1]);
                stack.push_back(node->childs[0]);
            } else if (visit(*static_cast<Collider*>(node->data))) {
                stack.clear();
                return true;
            }
        }
        return false;
    }
};

PhysicsWorld::PhysicsWorld() : _tree(std::make_unique<Tree>()) {}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Current() {
    // One runtime lives at a time and all its colliders leave before it goes, so a single world
    // serves each runtime in turn; one left behind by an earlier runtime starts over.
    static PhysicsWorld world;
    const Lifecycle& runtime = Lifecycle::Current();
    if (world._runtime != &runtime) {
        world.Clear();
        world._runtime = &runtime;
    }
    return world;
}

void PhysicsWorld::Clear() {
    _tree->boxes.clear();
    _tree->insertsSinceRebalance = 0;
    _colliders.clear();
    _unbounded.clear();
    _moved.clear();
    _near.clear();
    _queryBuffer.clear();
}

void PhysicsWorld::Add(Collider& collider) {
    collider._broadPhase.enableOrder = ++_enabledCount;
    _colliders.push_back(&collider);
    Place(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    Collider::BroadPhaseEntry& entry = collider._broadPhase;
    if (entry.enableOrder == 0) return;
    if (entry.leaf) {
        _tree->boxes.remove(static_cast<btDbvtNode*>(entry.leaf));
    } else {
        std::erase(_unbounded, &collider);
    }
    if (entry.queued) std::erase(_moved, &collider);
    entry = {};
    // Scenes unload from their last object back, so the one leaving is most often near the end.
    const auto found = std::find(_colliders.rbegin(), _colliders.rend(), &collider);
    if (found != _colliders.rend()) _colliders.erase(std::next(found).base());
}

void PhysicsWorld::Moved(Collider& collider) {
    if (collider._broadPhase.queued) return;
    collider._broadPhase.queued = true;
    _moved.push_back(&collider);
}

// Puts the collider's box into the tree, or moves it there, or files the collider as unbounded.
void PhysicsWorld::Place(Collider& collider) {
    Collider::BroadPhaseEntry& entry = collider._broadPhase;
    const std::optional<Box> bounds = BoundsOf(collider.WorldShape());
    auto* leaf = static_cast<btDbvtNode*>(entry.leaf);
    if (!bounds) {
        if (leaf) _tree->boxes.remove(leaf);
        entry.leaf = nullptr;
        const auto at = std::lower_bound(_unbounded.begin(), _unbounded.end(), &collider, EnabledEarlier);
        if (at == _unbounded.end() || *at != &collider) _unbounded.insert(at, &collider);
        return;
    }
    btDbvtVolume volume = Volume(*bounds);
    if (leaf) {
        if (_tree->boxes.update(leaf, volume, BoxMargin)) ++_tree->insertsSinceRebalance;
        return;
    }
    std::erase(_unbounded, &collider);
    volume.Expand(btVector3(BoxMargin, BoxMargin, BoxMargin));
    entry.leaf = _tree->boxes.insert(volume, &collider);
    ++_tree->insertsSinceRebalance;
}

void PhysicsWorld::Flush() {
    // Placing reads world shapes, which tells no observer, so the list does not grow meanwhile.
    for (Collider* collider : _moved) {
        Place(*collider);
        collider->_broadPhase.queued = false;
    }
    _moved.clear();
    _tree->Rebalance();
}

std::span<Collider* const> PhysicsWorld::Near(const SphereShape& reach) {
    Flush();
    _near.assign(_unbounded.begin(), _unbounded.end());
    _tree->VisitNear(reach, [&](Collider& collider) {
        _near.push_back(&collider);
        return false;
    });
    std::sort(_near.begin(), _near.end(), EnabledEarlier);
    return _near;
}

bool PhysicsWorld::AnyNear(const SphereShape& reach, const std::function<bool(Collider&)>& hits) {
    Flush();
    for (Collider* collider : _unbounded) {
        if (hits(*collider)) return true;
    }
    return _tree->VisitNear(reach, hits);
}

bool PhysicsWorld::EnabledEarlier(const Collider* a, const Collider* b) {
    return a->_broadPhase.enableOrder < b->_broadPhase.enableOrder;
}

} // namespace Engine
