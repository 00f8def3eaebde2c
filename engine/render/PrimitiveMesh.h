#pragma once
// The shapes a MeshRenderer draws, built in code. Each is centred on its origin: the box and the
// sphere fit a unit cube, the capsule and the cylinder are 1 wide and 2 tall along y, the plane is
// 1 by 1 on the xz plane facing +y. Triangles turn counter-clockwise seen from outside, taking the
// right-hand rule: (b - a) x (c - a) points out of the surface.

#include <cstdint>
#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

namespace Engine {

enum class PrimitiveShape { Box, Sphere, Capsule, Cylinder, Plane };

inline constexpr int PrimitiveShapeCount = static_cast<int>(PrimitiveShape::Plane) + 1;

std::string_view PrimitiveShapeName(PrimitiveShape shape);

struct MeshData {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;     // one per position, unit length
    std::vector<std::uint32_t> indices; // three per triangle
};

// The round shapes go `segments` steps around (at least 8), the sphere in half as many from pole to
// pole and each of the capsule's caps in a quarter; boxes and planes have no steps. Fewer steps draw a
// shape that is small on the screen as well, for fewer triangles.
inline constexpr int PrimitiveSegments = 32;
MeshData BuildPrimitiveMesh(PrimitiveShape shape, int segments = PrimitiveSegments);

// For each vertex, the mean direction of the normals of every vertex at its place, unit length. Pushed
// out along these, a shape grows without opening at its hard edges (a box's corners, a cylinder's
// rims), as the hull of an outline must.
std::vector<glm::vec3> SmoothNormals(const MeshData& mesh);

// Half the size of the shape's bounding box.
glm::vec3 PrimitiveHalfExtents(PrimitiveShape shape);

} // namespace Engine
