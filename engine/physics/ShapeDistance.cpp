#include "engine/physics/ShapeDistance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>
#include <utility>

namespace Engine {
namespace {

// Below this, two points count as one and a direction as none.
constexpr float Coincident = 1e-6f;

// Which way to push when the centres coincide and the geometry names no direction: across the
// capsule's axis, or up when there is no axis.
glm::vec3 FallbackNormal(const glm::vec3& axis) {
    if (glm::dot(axis, axis) < Coincident * Coincident) return {0.0f, 1.0f, 0.0f};
    glm::vec3 across = glm::cross(axis, glm::vec3(0.0f, 1.0f, 0.0f));
    if (glm::dot(across, across) < Coincident * Coincident)
        across = glm::cross(axis, glm::vec3(1.0f, 0.0f, 0.0f));
    return glm::normalize(across);
}

float NearestParameterToPoint(const glm::vec3& start, const glm::vec3& end, const glm::vec3& point) {
    const glm::vec3 axis = end - start;
    const float lengthSquared = glm::dot(axis, axis);
    if (lengthSquared <= Coincident * Coincident) return 0.0f;
    return std::clamp(glm::dot(point - start, axis) / lengthSquared, 0.0f, 1.0f);
}

// The nearest points of two segments, as parameters along each.
struct SegmentPair {
    float first = 0.0f;
    float second = 0.0f;
};

SegmentPair NearestParameters(const glm::vec3& start1, const glm::vec3& end1, const glm::vec3& start2,
                              const glm::vec3& end2) {
    const glm::vec3 axis1 = end1 - start1;
    const glm::vec3 axis2 = end2 - start2;
    const glm::vec3 between = start1 - start2;
    const float length1 = glm::dot(axis1, axis1);
    const float length2 = glm::dot(axis2, axis2);
    const float tiny = Coincident * Coincident;
    if (length1 <= tiny) return {0.0f, NearestParameterToPoint(start2, end2, start1)};
    if (length2 <= tiny) return {NearestParameterToPoint(start1, end1, start2), 0.0f};

    const float along = glm::dot(axis1, axis2);
    const float onFirst = glm::dot(axis1, between);
    const float onSecond = glm::dot(axis2, between);
    const float denominator = length1 * length2 - along * along;
    float first = 0.0f;
    if (denominator > 1e-6f * length1 * length2) {
        first = std::clamp((along * onSecond - onFirst * length2) / denominator, 0.0f, 1.0f);
    } else {
        // Parallel: any point of the overlap is nearest; its middle gives the steadiest contact point.
        const float from = glm::dot(start2 - start1, axis1) / length1;
        const float to = glm::dot(end2 - start1, axis1) / length1;
        const float low = std::max(0.0f, std::min(from, to));
        const float high = std::min(1.0f, std::max(from, to));
        first = low <= high ? (low + high) * 0.5f : std::clamp(from, 0.0f, 1.0f);
    }
    float second = (along * first + onSecond) / length2;
    if (second < 0.0f) {
        second = 0.0f;
        first = std::clamp(-onFirst / length1, 0.0f, 1.0f);
    } else if (second > 1.0f) {
        second = 1.0f;
        first = std::clamp((along - onFirst) / length1, 0.0f, 1.0f);
    }
    return {first, second};
}

// Capsule against a point-like core (a sphere's centre, the nearest point of another capsule's axis).
Separation SeparateFromCore(const glm::vec3& capsulePoint, const glm::vec3& capsuleAxis, float capsuleRadius,
                            const glm::vec3& core, float coreRadius) {
    const glm::vec3 offset = capsulePoint - core;
    const float length = glm::length(offset);
    const glm::vec3 normal = length > Coincident ? offset / length : FallbackNormal(capsuleAxis);
    return {length - coreRadius - capsuleRadius, normal, core + normal * coreRadius};
}

Separation SeparateFrom(const CapsuleShape& capsule, const SphereShape& sphere) {
    const float along = NearestParameterToPoint(capsule.start, capsule.end, sphere.center);
    const glm::vec3 nearest = glm::mix(capsule.start, capsule.end, along);
    return SeparateFromCore(nearest, capsule.end - capsule.start, capsule.radius, sphere.center,
                            sphere.radius);
}

Separation SeparateFrom(const CapsuleShape& capsule, const CapsuleShape& other) {
    const SegmentPair nearest = NearestParameters(capsule.start, capsule.end, other.start, other.end);
    const glm::vec3 onCapsule = glm::mix(capsule.start, capsule.end, nearest.first);
    const glm::vec3 onOther = glm::mix(other.start, other.end, nearest.second);
    glm::vec3 axis = capsule.end - capsule.start;
    if (glm::dot(axis, axis) <= Coincident * Coincident) axis = other.end - other.start;
    return SeparateFromCore(onCapsule, axis, capsule.radius, onOther, other.radius);
}

float SquaredDistanceToBox(const glm::vec3& point, const glm::vec3& halfExtents) {
    const glm::vec3 outside = point - glm::clamp(point, -halfExtents, halfExtents);
    return glm::dot(outside, outside);
}

// The parameter of the segment's point nearest the box [-halfExtents, halfExtents]. The squared
// distance is quadratic between the parameters at which the segment crosses a face's plane, so each
// such piece is minimised exactly.
float NearestParameterToBox(const glm::vec3& start, const glm::vec3& end, const glm::vec3& halfExtents) {
    const glm::vec3 axis = end - start;
    std::array<float, 8> cuts{0.0f, 1.0f};
    std::size_t cutCount = 2;
    for (int i = 0; i < 3; ++i) {
        if (axis[i] == 0.0f) continue;
        for (const float face : {-halfExtents[i], halfExtents[i]}) {
            const float crossing = (face - start[i]) / axis[i];
            if (crossing > 0.0f && crossing < 1.0f) cuts[cutCount++] = crossing;
        }
    }
    // Eight at most: an insertion sort.
    for (std::size_t i = 1; i < cutCount; ++i) {
        for (std::size_t j = i; j > 0 && cuts[j - 1] > cuts[j]; --j) std::swap(cuts[j - 1], cuts[j]);
    }

    float bestParameter = 0.0f;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (std::size_t k = 0; k + 1 < cutCount; ++k) {
        const float from = cuts[k];
        const float to = cuts[k + 1];
        const glm::vec3 middle = start + axis * ((from + to) * 0.5f);
        float slope = 0.0f;
        float curvature = 0.0f;
        for (int i = 0; i < 3; ++i) {
            float face = 0.0f;
            if (middle[i] > halfExtents[i]) {
                face = halfExtents[i];
            } else if (middle[i] < -halfExtents[i]) {
                face = -halfExtents[i];
            } else {
                continue;
            }
            slope += (start[i] - face) * axis[i];
            curvature += axis[i] * axis[i];
        }
        const float parameter = curvature > 0.0f ? std::clamp(-slope / curvature, from, to) : from;
        const float distance = SquaredDistanceToBox(start + axis * parameter, halfExtents);
        if (distance < bestDistance) {
            bestDistance = distance;
            bestParameter = parameter;
        }
    }
    return bestParameter;
}

// A capsule whose axis reaches into the box leaves through the face that frees it soonest.
Separation SeparateFromInside(const glm::vec3& start, const glm::vec3& end, float radius,
                              const BoxShape& box) {
    float shortest = std::numeric_limits<float>::infinity();
    int exitAxis = 0;
    float exitSide = 1.0f;
    for (int i = 0; i < 3; ++i) {
        const float low = std::min(start[i], end[i]);
        const float high = std::max(start[i], end[i]);
        if (const float upwards = box.halfExtents[i] - low; upwards < shortest) {
            shortest = upwards;
            exitAxis = i;
            exitSide = 1.0f;
        }
        if (const float downwards = high + box.halfExtents[i]; downwards < shortest) {
            shortest = downwards;
            exitAxis = i;
            exitSide = -1.0f;
        }
    }
    // The end deepest behind the exit face touches the face first on the way out.
    const bool startIsDeeper = (start[exitAxis] - end[exitAxis]) * exitSide <= 0.0f;
    glm::vec3 point = glm::clamp(startIsDeeper ? start : end, -box.halfExtents, box.halfExtents);
    point[exitAxis] = exitSide * box.halfExtents[exitAxis];
    glm::vec3 normal(0.0f);
    normal[exitAxis] = exitSide;
    return {-(shortest + radius), box.rotation * normal, box.center + box.rotation * point};
}

Separation SeparateFrom(const CapsuleShape& capsule, const BoxShape& box) {
    const glm::quat toLocal = glm::inverse(box.rotation);
    const glm::vec3 start = toLocal * (capsule.start - box.center);
    const glm::vec3 end = toLocal * (capsule.end - box.center);
    const glm::vec3 nearest = glm::mix(start, end, NearestParameterToBox(start, end, box.halfExtents));
    const glm::vec3 onBox = glm::clamp(nearest, -box.halfExtents, box.halfExtents);
    const glm::vec3 offset = nearest - onBox;
    const float length = glm::length(offset);
    if (length <= Coincident) return SeparateFromInside(start, end, capsule.radius, box);
    return {length - capsule.radius, box.rotation * (offset / length), box.center + box.rotation * onBox};
}

Separation SeparateFrom(const CapsuleShape& capsule, const PlaneShape& plane) {
    const float startHeight = glm::dot(plane.normal, capsule.start) - plane.offset;
    const float endHeight = glm::dot(plane.normal, capsule.end) - plane.offset;
    // A capsule lying flat rests on the middle of its axis.
    const bool level = std::abs(startHeight - endHeight) <= Coincident;
    const glm::vec3 lowest = level ? (capsule.start + capsule.end) * 0.5f
                                   : (startHeight < endHeight ? capsule.start : capsule.end);
    const float height = std::min(startHeight, endHeight);
    return {height - capsule.radius, plane.normal, lowest - plane.normal * height};
}

} // namespace

Separation Separate(const CapsuleShape& capsule, const ColliderShape& shape) {
    return std::visit([&](const auto& concrete) { return SeparateFrom(capsule, concrete); }, shape);
}

std::optional<SphereShape> BoundingSphere(const ColliderShape& shape) {
    if (const auto* sphere = std::get_if<SphereShape>(&shape)) return *sphere;
    if (const auto* capsule = std::get_if<CapsuleShape>(&shape)) {
        return SphereShape{(capsule->start + capsule->end) * 0.5f,
                           glm::length(capsule->end - capsule->start) * 0.5f + capsule->radius};
    }
    if (const auto* box = std::get_if<BoxShape>(&shape))
        return SphereShape{box->center, glm::length(box->halfExtents)};
    return std::nullopt;
}

bool MayReach(const ColliderShape& shape, const SphereShape& sphere) {
    const std::optional<SphereShape> bounds = BoundingSphere(shape);
    if (!bounds) return true;
    const float reach = bounds->radius + sphere.radius;
    const glm::vec3 offset = bounds->center - sphere.center;
    return glm::dot(offset, offset) <= reach * reach;
}

} // namespace Engine
