/*
 * Derives world-space values from local position, rotation and scale when they are asked for, and
 * keeps the matrices and the rotation until a change here or above. Reads climb through the
 * parents and fill what is missing on the way; the world-space setters convert into the parent's
 * space and go through the local ones. A change first drops the kept values here and below, then
 * tells the observers, so an observer that reads the pose gets the new one.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

// a * b for matrices whose last row is (0, 0, 0, 1), as every transform's is: the terms that row
// contributes are zeros, left out, and the sums keep the order of glm's full product.
glm::mat4 AffineProduct(const glm::mat4& a, const glm::mat4& b) {
    glm::mat4 product;
    for (int column = 0; column < 3; ++column)
        product[column] = a[0] * b[column][0] + a[1] * b[column][1] + a[2] * b[column][2];
    // b's position has an implied 1 as its last term, so a's own position is added whole: with a
    // moved by 1 along x and b by 2, the result is at 3.
    product[3] = a[0] * b[3][0] + a[1] * b[3][1] + a[2] * b[3][2] + a[3];
    return product;
}

} // namespace

glm::mat4 Transform::LocalMatrix() const {
    // translate * rotate * scale, written out: the rotation's columns scaled, the position beside them.
    glm::mat4 local = glm::mat4_cast(_localRotation);
    // Scaling columns rather than rows applies the scale before the rotation, along the object's
    // own axes.
    local[0] *= _localScale.x;
    local[1] *= _localScale.y;
    local[2] *= _localScale.z;
    local[3] = glm::vec4(_localPosition, 1.0f);
    return local;
}

void Transform::CopyLocalFrom(const Transform& other) {
    _localPosition = other._localPosition;
    _localRotation = other._localRotation;
    _localScale = other._localScale;
    // Also below a transform that never made its matrix: a new one taking the place of another
    // (UseTransform) has children whose matrices were made from the old one.
    _worldValid = false;
    _inverseValid = false;
    _rotationValid = false;
    InvalidateWorldBelow();
    // Unlike Assign, this doesn't compare values, so observers are told even when the copy changed
    // nothing.
    NotifyChanged();
}

// Counts the observer here and in every parent, which is how NotifyChanged knows from the top
// whether a subtree is watched. An observer added twice is told twice and needs two removals.
void Transform::AddObserver(ITransformObserver& observer) {
    _observers.push_back(&observer);
    for (Transform* watched = this; watched; watched = watched->Parent()) ++watched->_watchers;
}

void Transform::RemoveObserver(ITransformObserver& observer) {
    const auto found = std::find(_observers.begin(), _observers.end(), &observer);
    // An observer that isn't registered must leave the counts alone, or they would fall below the
    // real number.
    if (found == _observers.end()) return;
    _observers.erase(found);
    for (Transform* watched = this; watched; watched = watched->Parent()) --watched->_watchers;
}

// Relies on Parent() being the parent in question, so it has to run before the link is cut when
// leaving and after it is made when joining. A subtree with 3 observers takes 3 from each parent;
// its own count stays.
void Transform::CountWatchersInParents(int sign) {
    for (Transform* parent = Parent(); parent; parent = parent->Parent())
        parent->_watchers += sign * _watchers;
}

void Transform::NotifyChanged() {
    if (_watchers == 0) return;
    // The loop walks _observers directly, so a callback must not add or remove observers on this
    // transform.
    for (ITransformObserver* observer : _observers) observer->OnTransformChanged();
    for (std::size_t i = 0; i < _owner->ChildCount(); ++i) _owner->GetChild(i).GetTransform().NotifyChanged();
}

void Transform::InvalidateWorld() {
    _worldValid = false;
    _inverseValid = false;
    _rotationValid = false;
    InvalidateWorldBelow();
}

void Transform::InvalidateWorldBelow() {
    for (std::size_t i = 0; i < _owner->ChildCount(); ++i) {
        Transform& child = _owner->GetChild(i).GetTransform();
        // Either flag alone is reason to go on, as Rotation can be kept without a matrix. The
        // inverse needs no test, since it is never kept without the matrix.
        if (child._worldValid || child._rotationValid) child.InvalidateWorld();
    }
}

Transform* Transform::Parent() const {
    GameObject* parent = _owner->Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

// The angles may differ from those set while meaning the same rotation: a yaw of 120 reads back as
// about (180, 60, 180).
glm::vec3 Transform::LocalEulerAngles() const { return glm::degrees(glm::eulerAngles(_localRotation)); }

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(glm::quat(glm::radians(degrees)));
}

const glm::mat4& Transform::LocalToWorldMatrix() const {
    if (_worldValid) return _localToWorld;
    const Transform* parent = Parent();
    // The parent's call recurses up to the nearest kept matrix, or to the root, and leaves each
    // one it makes on the way kept too.
    _localToWorld = parent ? AffineProduct(parent->LocalToWorldMatrix(), LocalMatrix()) : LocalMatrix();
    _worldValid = true;
    return _localToWorld;
}

const glm::mat4& Transform::WorldToLocalMatrix() const {
    if (!_inverseValid) {
        // A zero scale here or in a parent leaves the matrix with no inverse, and the result is
        // then unusable.
        _worldToLocal = glm::inverse(LocalToWorldMatrix());
        _inverseValid = true;
    }
    return _worldToLocal;
}

glm::vec3 Transform::Position() const {
    const Transform* parent = Parent();
    // Needs only the parent's matrix, so reading a position doesn't make this transform's own.
    return parent ? parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(const glm::vec3& position) {
    const Transform* parent = Parent();
    // Under an unrotated parent at x = 10 with scale 2, a world x of 14 becomes a local x of 2.
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

glm::quat Transform::Rotation() const {
    if (_rotationValid) return _worldRotation;
    const Transform* parent = Parent();
    // Built from rotations alone rather than taken from the matrix, so scale can't distort it.
    _worldRotation = parent ? parent->Rotation() * _localRotation : _localRotation;
    _rotationValid = true;
    return _worldRotation;
}

void Transform::SetRotation(const glm::quat& rotation) {
    const Transform* parent = Parent();
    // Undoes the parent's rotation first: under a parent with yaw 90, a wanted yaw of 120 is
    // stored as 30.
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

glm::vec3 Transform::EulerAngles() const { return glm::degrees(glm::eulerAngles(Rotation())); }

void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(glm::quat(glm::radians(degrees))); }

glm::vec3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent ? parent->LossyScale() * _localScale : _localScale;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(world, 1.0f));
}

// Position and scale play no part, so a direction keeps its length.
glm::vec3 Transform::TransformDirection(const glm::vec3& local) const { return Rotation() * local; }

glm::vec3 Transform::Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::Right() const { return Rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::Up() const { return Rotation() * glm::vec3(0, 1, 0); }

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    const glm::vec3 direction = worldTarget - Position();
    // Compares the squared distance, so targets nearer than a millionth of a unit leave the
    // rotation as it is; a zero direction can't be normalized.
    if (glm::dot(direction, direction) < 1e-12f) return;
    // quatLookAtLH looks down +z, the forward axis of this engine.
    SetRotation(glm::quatLookAtLH(glm::normalize(direction), worldUp));
}

} // namespace Engine
