#include "engine/physics/CharacterController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleSweep.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <span>

namespace Engine {
namespace {

// Enough for a floor, a wall and the crease between them, with a margin for other controllers.
constexpr int MaxSlides = 5;
constexpr int PushOutRounds = 4;
// Shorter moves are no moves: they would only wear against what the capsule rests on.
constexpr float MinMove = 1e-6f;
// Normals this close to level are walls, whichever way rounding tipped them.
constexpr float LevelTolerance = 1e-3f;
constexpr glm::vec3 Up{0.0f, 1.0f, 0.0f};

bool IsFinite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

CapsuleShape Moved(const CapsuleShape& capsule, const glm::vec3& offset) {
    return {capsule.start + offset, capsule.end + offset, capsule.radius};
}

SphereShape Bounds(const CapsuleShape& capsule) {
    return {(capsule.start + capsule.end) * 0.5f,
            glm::length(capsule.end - capsule.start) * 0.5f + capsule.radius};
}

bool Blocks(const CharacterController& mover, const Collider& collider) {
    if (&collider == &mover || !collider.Matches(mover.CollisionMask(), TriggerQuery::Ignore)) return false;
    const GameObject& own = mover.GetGameObject();
    const GameObject& other = collider.GetGameObject();
    return &other != &own && !other.IsChildOf(own);
}

// How far the capsule must move to be clear of everything it overlaps. Each round frees it from
// what it overlaps then; being pushed into something else is undone in the next.
glm::vec3 PushOut(const CharacterController& mover, const CapsuleShape& capsule) {
    glm::vec3 offset(0.0f);
    for (int round = 0; round < PushOutRounds; ++round) {
        bool pushed = false;
        // The capsule where the last push left it, and its bounds, made again only after a push.
        CapsuleShape placed = Moved(capsule, offset);
        SphereShape placedBounds = Bounds(placed);
        for (const Collider* collider : PhysicsWorld::Current().Near(placedBounds)) {
            if (!Blocks(mover, *collider)) continue;
            const ColliderShape& shape = collider->WorldShape();
            if (!MayReach(shape, placedBounds)) continue;
            const Separation separation = Separate(placed, shape);
            if (separation.distance < 0.0f) {
                offset -= separation.normal * separation.distance;
                pushed = true;
                placed = Moved(capsule, offset);
                placedBounds = Bounds(placed);
            }
        }
        if (!pushed) break;
    }
    return offset;
}

struct Blocker {
    Collider* collider = nullptr;
    SweepHit hit;
};

std::optional<Blocker> FirstBlocker(const CharacterController& mover, const CapsuleShape& capsule,
                                    const glm::vec3& displacement) {
    const float skin = std::max(mover.SkinWidth(), 0.0f);
    // Shapes out of reach of the whole sweep are passed over without one.
    SphereShape swept = Bounds(capsule);
    swept.center += displacement * 0.5f;
    swept.radius += glm::length(displacement) * 0.5f + skin;
    std::optional<Blocker> first;
    for (Collider* collider : PhysicsWorld::Current().Near(swept)) {
        if (!Blocks(mover, *collider)) continue;
        const ColliderShape& shape = collider->WorldShape();
        if (!MayReach(shape, swept)) continue;
        const std::optional<SweepHit> hit = SweepCapsule(capsule, displacement, shape, skin);
        if (hit && (!first || hit->fraction < first->hit.fraction)) first = Blocker{collider, *hit};
    }
    return first;
}

float WalkableCosine(float slopeLimitDegrees) {
    return std::cos(glm::radians(std::clamp(slopeLimitDegrees, 0.0f, 90.0f)));
}

CollisionFlags Classify(const glm::vec3& normal, float walkableCosine) {
    if (normal.y > LevelTolerance && normal.y >= walkableCosine) return CollisionFlags::Below;
    if (normal.y < -LevelTolerance) return CollisionFlags::Above;
    return CollisionFlags::Sides;
}

glm::vec3 AlongSurface(const glm::vec3& motion, const glm::vec3& normal) {
    return motion - normal * glm::dot(motion, normal);
}

// Ground too steep to stand on stops a controller that would slide up it, as a wall would; sliding
// down it is left alone.
glm::vec3 SlideNormal(const glm::vec3& normal, const glm::vec3& rest, float walkableCosine) {
    const bool steepGround = normal.y > LevelTolerance && normal.y < walkableCosine;
    if (!steepGround || AlongSurface(rest, normal).y <= 0.0f) return normal;
    return glm::normalize(glm::vec3(normal.x, 0.0f, normal.z));
}

// What is left of a move after a contact: the component along the surface; along the crease where it meets
// a surface touched earlier in the move, if the slide would run into that one; nothing in a corner.
glm::vec3 SlideAlong(const glm::vec3& rest, const glm::vec3& normal, std::span<const glm::vec3> earlier) {
    const float tolerance = 1e-4f * glm::length(rest);
    const glm::vec3 slid = AlongSurface(rest, normal);
    for (const glm::vec3& other : earlier) {
        if (glm::dot(slid, other) >= -tolerance) continue;
        const glm::vec3 crease = glm::cross(normal, other);
        const float creaseLength = glm::length(crease);
        if (creaseLength < 1e-4f) return glm::vec3(0.0f);
        const glm::vec3 along = crease / creaseLength;
        const glm::vec3 creased = along * glm::dot(rest, along);
        for (const glm::vec3& third : earlier) {
            if (glm::dot(creased, third) < -tolerance) return glm::vec3(0.0f);
        }
        return creased;
    }
    return slid;
}

// Tells the enabled hit handlers of the moving object, until the touched collider or the controller
// goes (an immediate destroy by one of them).
void Report(CharacterController& mover, const ControllerColliderHit& hit) {
    const WeakRef<Collider> touched(hit.collider);
    const WeakRef<CharacterController> alive(&mover);
    GameObject& own = mover.GetGameObject();
    // By index: a handler may add components to the object.
    for (std::size_t i = 0; alive && touched && i < own.Components().size(); ++i) {
        Component& component = *own.Components()[i];
        if (!component.IsActiveAndEnabled()) continue;
        if (auto* handler = component.As<IControllerColliderHitHandler>())
            handler->OnControllerColliderHit(hit);
    }
}

} // namespace

ColliderShape CharacterController::ComputeWorldShape() const {
    const WorldPose pose = GetWorldPose();
    const glm::vec3 size = glm::abs(pose.scale);
    return CapsuleAlong(pose.Point(_center), Up, std::max(_height, 0.0f) * size.y,
                        std::max(_radius, 0.0f) * std::max(size.x, size.z));
}

CollisionFlags CharacterController::Move(const glm::vec3& displacement) {
    if (!IsActiveAndEnabled() || !IsFinite(displacement)) return CollisionFlags::None;
    Transform& transform = GetTransform();
    const glm::vec3 start = transform.Position();
    if (!IsFinite(start)) return CollisionFlags::None;

    const WeakRef<CharacterController> self(this);
    const CapsuleShape capsule = WorldCapsule();
    const float walkableCosine = WalkableCosine(_slopeLimit);
    const float moveLength = glm::length(displacement);
    const glm::vec3 moveDirection = moveLength > 0.0f ? displacement / moveLength : glm::vec3(0.0f);

    glm::vec3 position = start + PushOut(*this, capsule);
    glm::vec3 rest = displacement;
    float travelled = 0.0f;
    CollisionFlags flags = CollisionFlags::None;
    std::array<glm::vec3, MaxSlides> normals{};
    std::size_t normalCount = 0;
    for (int slide = 0; slide < MaxSlides && glm::length(rest) > MinMove; ++slide) {
        const std::optional<Blocker> blocker = FirstBlocker(*this, Moved(capsule, position - start), rest);
        if (!blocker) {
            position += rest;
            travelled += glm::length(rest);
            break;
        }
        const glm::vec3 advance = rest * blocker->hit.fraction;
        position += advance;
        travelled += glm::length(advance);
        const Separation& contact = blocker->hit.contact;
        flags |= Classify(contact.normal, walkableCosine);
        const glm::vec3 normal = SlideNormal(contact.normal, rest - advance, walkableCosine);
        rest = SlideAlong(rest - advance, normal, std::span(normals.data(), normalCount));
        normals[normalCount++] = normal;

        // Handlers see the controller where it touched, and may move, disable or destroy anything.
        transform.SetPosition(position);
        Report(*this, {this, blocker->collider, blocker->collider->As<CharacterController>(),
                       &blocker->collider->GetGameObject(), contact.point, contact.normal, moveDirection,
                       travelled});
        if (!self) return flags;
        position = transform.Position();
        if (!IsActiveAndEnabled()) break;
    }
    if (IsFinite(position)) transform.SetPosition(position);

    const float deltaTime = Time::DeltaTime();
    _velocity = deltaTime > 0.0f ? (transform.Position() - start) / deltaTime : glm::vec3(0.0f);
    _flags = flags;
    return flags;
}

} // namespace Engine
