#pragma once
// Position, rotation and scale of a GameObject, local to its parent, with world-space views.
//
// Whatever keeps something derived from a world pose (a collider's world shape) watches the transform
// instead of reading it again and again: an observer is told whenever the world pose may have changed,
// that is when a local position, rotation or scale of the transform or of any parent is set to a new
// value, or the object moves to another parent.

#include "engine/EngineFwd.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace Engine {

class ITransformObserver {
public:
    // Called at once, inside the setter; it must not change transforms itself.
    virtual void OnTransformChanged() = 0;

protected:
    ~ITransformObserver() = default;
};

class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(&owner) {}
    virtual ~Transform() = default;
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return *_owner; }
    Transform* Parent() const;

    const glm::vec3& LocalPosition() const { return _localPosition; }
    void SetLocalPosition(const glm::vec3& position) { Assign(_localPosition, position); }
    const glm::quat& LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const glm::quat& rotation) { Assign(_localRotation, rotation); }
    const glm::vec3& LocalScale() const { return _localScale; }
    void SetLocalScale(const glm::vec3& scale) { Assign(_localScale, scale); }
    // Euler angles in degrees (pitch about x, yaw about y, roll about z).
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& position);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& rotation);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    // The product of the scales up the hierarchy (exact without rotated, non-uniformly scaled parents).
    glm::vec3 LossyScale() const;

    // Kept until the transform or a parent changes; the reference lasts as long.
    const glm::mat4& LocalToWorldMatrix() const;
    const glm::mat4& WorldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;

    glm::vec3 Forward() const; // +z
    glm::vec3 Right() const;   // +x
    glm::vec3 Up() const;      // +y
    void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = {0, 1, 0});
    void Translate(const glm::vec3& worldOffset) { SetPosition(Position() + worldOffset); }

    void CopyLocalFrom(const Transform& other);

    // An observer stays registered until removed; remove it before it goes.
    void AddObserver(ITransformObserver& observer);
    void RemoveObserver(ITransformObserver& observer);

private:
    friend class GameObject;

    glm::mat4 LocalMatrix() const;

    // Tells the observers of this transform and of every transform below it.
    void NotifyChanged();

    // Drops the kept world matrix and rotation here and below. A transform without either has neither
    // below it (a child's are made from its parent's), so the walk ends where they are already gone.
    void InvalidateWorld();
    void InvalidateWorldBelow();

    // Adds (+1) or takes away (-1) this subtree's observers from the counts of every parent: the
    // object is joining or leaving its parent.
    void CountWatchersInParents(int sign);

    // Inline, as animations and tweens set transforms by the thousand: unwatched ones pay nothing more.
    template <class Value>
    void Assign(Value& field, const Value& value) {
        const bool changed = _watchers > 0 && value != field;
        field = value;
        if (_worldValid || _rotationValid) InvalidateWorld();
        if (changed) NotifyChanged();
    }

    GameObject* _owner;
    std::vector<ITransformObserver*> _observers;
    // The observers of this transform and of all below it: changes to a subtree nobody watches cost
    // no walk.
    int _watchers = 0;
    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};
    // The local-to-world matrix as last made, while _worldValid, and its inverse, while _inverseValid
    // (which only ever holds with _worldValid); the world rotation, while _rotationValid.
    mutable glm::mat4 _localToWorld{1.0f};
    mutable glm::mat4 _worldToLocal{1.0f};
    mutable glm::quat _worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable bool _worldValid = false;
    mutable bool _inverseValid = false;
    mutable bool _rotationValid = false;
};

} // namespace Engine
