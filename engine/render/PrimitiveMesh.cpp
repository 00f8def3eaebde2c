#include "engine/render/PrimitiveMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/vec2.hpp>
#include <map>
#include <tuple>

namespace Engine {
namespace {

// A capsule's caps need a ring between pole and equator.
constexpr int FewestSegments = 8;

// A point of a surface of revolution about y: its distance from the axis, its height, and its
// normal in the same (radius, height) plane.
struct ProfilePoint {
    float radius;
    float y;
    glm::vec2 normal;
};

// Sweeps the profile around y. The profile must run with the surface's outside on its right in the
// (radius, height) plane, which makes every triangle face out. Points on the axis become one vertex.
void AddLathe(MeshData& mesh, const std::vector<ProfilePoint>& profile, int segments) {
    std::vector<std::uint32_t> ringStart;
    for (const ProfilePoint& point : profile) {
        ringStart.push_back(static_cast<std::uint32_t>(mesh.positions.size()));
        const int count = point.radius == 0.0f ? 1 : segments;
        for (int j = 0; j < count; ++j) {
            const float angle = glm::two_pi<float>() * static_cast<float>(j) / static_cast<float>(segments);
            const glm::vec3 around(std::sin(angle), 0.0f, std::cos(angle));
            mesh.positions.push_back(around * point.radius + glm::vec3(0.0f, point.y, 0.0f));
            mesh.normals.push_back(glm::normalize(around * point.normal.x + glm::vec3(0, point.normal.y, 0)));
        }
    }
    const auto vertex = [&](std::size_t ring, int segment) {
        if (profile[ring].radius == 0.0f) return ringStart[ring];
        return ringStart[ring] + static_cast<std::uint32_t>(segment % segments);
    };
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        for (int j = 0; j < segments; ++j) {
            if (profile[i].radius != 0.0f) {
                mesh.indices.insert(mesh.indices.end(), {vertex(i, j), vertex(i, j + 1), vertex(i + 1, j)});
            }
            if (profile[i + 1].radius != 0.0f) {
                mesh.indices.insert(mesh.indices.end(),
                                    {vertex(i, j + 1), vertex(i + 1, j + 1), vertex(i + 1, j)});
            }
        }
    }
}

// An arc of the given radius about (0, centreY), from angle `from` to `to` measured from straight
// down, in `rings` steps. Angles of 0 and pi are the poles, on the axis.
void AddArc(std::vector<ProfilePoint>& profile, float radius, float centreY, float from, float to,
            int rings) {
    for (int k = 0; k <= rings; ++k) {
        const float angle = from + (to - from) * static_cast<float>(k) / static_cast<float>(rings);
        const glm::vec2 normal(std::sin(angle), -std::cos(angle));
        const bool pole = (k == 0 && from == 0.0f) || (k == rings && to == glm::pi<float>());
        profile.push_back({pole ? 0.0f : radius * normal.x, centreY + radius * normal.y,
                           pole ? glm::vec2(0.0f, normal.y < 0.0f ? -1.0f : 1.0f) : normal});
    }
}

void AddQuad(MeshData& mesh, const glm::vec3& centre, const glm::vec3& u, const glm::vec3& v) {
    const glm::vec3 normal = glm::normalize(glm::cross(u, v));
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    for (const glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
        mesh.positions.push_back(centre + 0.5f * (corner.x * u + corner.y * v));
        mesh.normals.push_back(normal);
    }
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

MeshData Box() {
    MeshData mesh;
    const glm::vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    AddQuad(mesh, 0.5f * x, y, z);
    AddQuad(mesh, -0.5f * x, z, y);
    AddQuad(mesh, 0.5f * y, z, x);
    AddQuad(mesh, -0.5f * y, x, z);
    AddQuad(mesh, 0.5f * z, x, y);
    AddQuad(mesh, -0.5f * z, y, x);
    return mesh;
}

MeshData Sphere(int segments) {
    std::vector<ProfilePoint> profile;
    AddArc(profile, 0.5f, 0.0f, 0.0f, glm::pi<float>(), segments / 2);
    MeshData mesh;
    AddLathe(mesh, profile, segments);
    return mesh;
}

MeshData Capsule(int segments) {
    // The two half spheres share their equators with the straight middle, whose normals agree.
    std::vector<ProfilePoint> profile;
    AddArc(profile, 0.5f, -0.5f, 0.0f, glm::half_pi<float>(), segments / 4);
    AddArc(profile, 0.5f, 0.5f, glm::half_pi<float>(), glm::pi<float>(), segments / 4);
    MeshData mesh;
    AddLathe(mesh, profile, segments);
    return mesh;
}

MeshData Cylinder(int segments) {
    MeshData mesh;
    AddLathe(mesh, {{0.0f, -1.0f, {0, -1}}, {0.5f, -1.0f, {0, -1}}}, segments);
    AddLathe(mesh, {{0.5f, -1.0f, {1, 0}}, {0.5f, 1.0f, {1, 0}}}, segments);
    AddLathe(mesh, {{0.5f, 1.0f, {0, 1}}, {0.0f, 1.0f, {0, 1}}}, segments);
    return mesh;
}

MeshData Plane() {
    MeshData mesh;
    AddQuad(mesh, glm::vec3(0.0f), glm::vec3(0, 0, 1), glm::vec3(1, 0, 0));
    return mesh;
}

} // namespace

std::string_view PrimitiveShapeName(PrimitiveShape shape) {
    constexpr std::array<std::string_view, PrimitiveShapeCount> names{"Box", "Sphere", "Capsule", "Cylinder",
                                                                      "Plane"};
    return names.at(static_cast<std::size_t>(shape));
}

MeshData BuildPrimitiveMesh(PrimitiveShape shape, int segments) {
    segments = std::max(segments, FewestSegments);
    switch (shape) {
    case PrimitiveShape::Box:
        return Box();
    case PrimitiveShape::Sphere:
        return Sphere(segments);
    case PrimitiveShape::Capsule:
        return Capsule(segments);
    case PrimitiveShape::Cylinder:
        return Cylinder(segments);
    case PrimitiveShape::Plane:
        return Plane();
    }
    return {};
}

std::vector<glm::vec3> SmoothNormals(const MeshData& mesh) {
    // Places closer than this are one: the shapes' seams meet within rounding.
    constexpr float Weld = 1e-4f;
    const auto place = [&](const glm::vec3& position) {
        const glm::vec3 cell = glm::round(position / Weld);
        return std::make_tuple(static_cast<long>(cell.x), static_cast<long>(cell.y),
                               static_cast<long>(cell.z));
    };
    std::map<std::tuple<long, long, long>, glm::vec3> sums;
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) sums[place(mesh.positions[i])] += mesh.normals[i];
    std::vector<glm::vec3> smooth;
    smooth.reserve(mesh.positions.size());
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        const glm::vec3 sum = sums[place(mesh.positions[i])];
        smooth.push_back(glm::length(sum) > 1e-6f ? glm::normalize(sum) : mesh.normals[i]);
    }
    return smooth;
}

glm::vec3 PrimitiveHalfExtents(PrimitiveShape shape) {
    switch (shape) {
    case PrimitiveShape::Box:
    case PrimitiveShape::Sphere:
        return glm::vec3(0.5f);
    case PrimitiveShape::Capsule:
    case PrimitiveShape::Cylinder:
        return {0.5f, 1.0f, 0.5f};
    case PrimitiveShape::Plane:
        return {0.5f, 0.0f, 0.5f};
    }
    return glm::vec3(0.0f);
}

} // namespace Engine
