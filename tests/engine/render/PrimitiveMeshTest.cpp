/*
 * Checks the geometry of the built-in shapes: index and normal data, winding, size, closedness,
 * curvature and the smoothed normals. Each test builds meshes afresh and shares no state with the
 * others, and most loop over the table of shapes below. The first test proves that indices are in
 * range and triangles face outwards; the others index the meshes without checking that again, so
 * when several tests fail, start with the first.
 */
#include "engine/render/PrimitiveMesh.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <map>
#include <tuple>

namespace {

using Engine::MeshData;
using Engine::PrimitiveShape;

// Kept by hand: a new shape is tested by the loops below only once it is added here.
constexpr PrimitiveShape Shapes[] = {PrimitiveShape::Box, PrimitiveShape::Sphere, PrimitiveShape::Capsule,
                                     PrimitiveShape::Cylinder, PrimitiveShape::Plane};

// Looks a vertex up through the index list: corner 1 of triangle 2 is indices[7]. The index is not
// checked here, so callers need a valid mesh.
glm::vec3 Corner(const MeshData& mesh, std::size_t triangle, int corner) {
    return mesh.positions[mesh.indices[triangle * 3 + static_cast<std::size_t>(corner)]];
}

TEST(PrimitiveMesh, EveryShapeHasValidIndicesUnitNormalsAndOutwardTriangles) {
    for (const PrimitiveShape shape : Shapes) {
        SCOPED_TRACE(std::string(Engine::PrimitiveShapeName(shape)));
        const MeshData mesh = Engine::BuildPrimitiveMesh(shape);
        ASSERT_FALSE(mesh.indices.empty());
        ASSERT_EQ(mesh.positions.size(), mesh.normals.size());
        ASSERT_EQ(mesh.indices.size() % 3, 0u);
        // These are assertions that end the test, because Corner would otherwise read past the
        // positions.
        for (const std::uint32_t index : mesh.indices) ASSERT_LT(index, mesh.positions.size());
        for (const glm::vec3& normal : mesh.normals) EXPECT_NEAR(glm::length(normal), 1.0f, 1e-5f);

        for (std::size_t t = 0; t < mesh.indices.size() / 3; ++t) {
            const glm::vec3 a = Corner(mesh, t, 0), b = Corner(mesh, t, 1), c = Corner(mesh, t, 2);
            // The cross product points to the side from which a, b, c run counter-clockwise, and
            // its length is twice the area. For a = (0, 0, 0), b = (0, 0, 1), c = (1, 0, 0) it is
            // (0, 1, 0), which agrees with an upward normal.
            const glm::vec3 face = glm::cross(b - a, c - a);
            ASSERT_GT(glm::length(face), 1e-7f) << "triangle " << t << " is degenerate";
            // The sum of the three corner normals stands for the outward direction; on curved
            // shapes a single corner's normal leans away from the flat face.
            glm::vec3 normals(0.0f);
            for (int corner = 0; corner < 3; ++corner)
                normals += mesh.normals[mesh.indices[t * 3 + static_cast<std::size_t>(corner)]];
            EXPECT_GT(glm::dot(face, normals), 0.0f) << "triangle " << t << " faces inwards";
        }

        // Takes the largest absolute coordinate on each axis, so the extents the engine reports
        // must match the vertices. A capsule reaches 0.5 + 0.5 = 1 in y.
        glm::vec3 reach(0.0f);
        for (const glm::vec3& position : mesh.positions) reach = glm::max(reach, glm::abs(position));
        const glm::vec3 half = Engine::PrimitiveHalfExtents(shape);
        EXPECT_NEAR(reach.x, half.x, 1e-5f);
        EXPECT_NEAR(reach.y, half.y, 1e-5f);
        EXPECT_NEAR(reach.z, half.z, 1e-5f);
    }
}

TEST(PrimitiveMesh, SolidShapesAreClosedWithEveryEdgeSharedByTwoOppositeTriangles) {
    // Faces of the box have their own corners, so edges are matched by position, not by index.
    using Point = std::tuple<long, long, long>;
    // Rounds to steps of 0.0001, so 0.5 becomes 5000 and rounding noise does not split one corner
    // into two.
    const auto key = [](const glm::vec3& p) {
        return Point{std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
    };
    for (const PrimitiveShape shape : Shapes) {
        // A plane has a border, whose edges belong to one triangle only.
        if (shape == PrimitiveShape::Plane) continue;
        SCOPED_TRACE(std::string(Engine::PrimitiveShapeName(shape)));
        const MeshData mesh = Engine::BuildPrimitiveMesh(shape);
        std::map<std::pair<Point, Point>, int> edges;
        for (std::size_t t = 0; t < mesh.indices.size() / 3; ++t) {
            for (int corner = 0; corner < 3; ++corner) {
                // Edges are stored with their direction, and the modulo closes the triangle with
                // the edge from corner 2 to corner 0.
                edges[{key(Corner(mesh, t, corner)), key(Corner(mesh, t, (corner + 1) % 3))}]++;
            }
        }
        int unmatched = 0;
        for (const auto& [edge, count] : edges) {
            const auto reverse = edges.find({edge.second, edge.first});
            // In a closed, evenly wound surface each edge runs once each way. A count above 1
            // means two triangles run along it in the same direction, and a missing reverse means
            // a hole.
            if (count != 1 || reverse == edges.end() || reverse->second != 1) ++unmatched;
        }
        EXPECT_EQ(unmatched, 0);
    }
}

TEST(PrimitiveMesh, RoundShapesLieOnTheirSurfacesWithNormalsStraightOut) {
    const MeshData sphere = Engine::BuildPrimitiveMesh(PrimitiveShape::Sphere);
    for (std::size_t i = 0; i < sphere.positions.size(); ++i) {
        EXPECT_NEAR(glm::length(sphere.positions[i]), 0.5f, 1e-5f);
        EXPECT_NEAR(glm::dot(sphere.normals[i], glm::normalize(sphere.positions[i])), 1.0f, 1e-5f);
    }
    // A capsule is every point at 0.5 from its axis segment between y = -0.5 and 0.5.
    const MeshData capsule = Engine::BuildPrimitiveMesh(PrimitiveShape::Capsule);
    for (std::size_t i = 0; i < capsule.positions.size(); ++i) {
        const glm::vec3 p = capsule.positions[i];
        // Clamping y gives the closest point of the segment: (0.5, 0.2, 0) is measured from (0,
        // 0.2, 0), and the top (0, 1, 0) from (0, 0.5, 0).
        const glm::vec3 nearest(0.0f, glm::clamp(p.y, -0.5f, 0.5f), 0.0f);
        EXPECT_NEAR(glm::length(p - nearest), 0.5f, 1e-5f);
        EXPECT_NEAR(glm::dot(capsule.normals[i], glm::normalize(p - nearest)), 1.0f, 1e-5f);
    }
    const MeshData plane = Engine::BuildPrimitiveMesh(PrimitiveShape::Plane);
    EXPECT_EQ(plane.indices.size(), 6u);
    for (const glm::vec3& normal : plane.normals) EXPECT_EQ(normal, glm::vec3(0, 1, 0));
}

TEST(PrimitiveMesh, SmoothNormalsAgreeWhereVerticesMeetSoAHullPushedOutAlongThemStaysClosed) {
    for (const PrimitiveShape shape : Shapes) {
        const MeshData mesh = Engine::BuildPrimitiveMesh(shape);
        const std::vector<glm::vec3> smooth = Engine::SmoothNormals(mesh);
        ASSERT_EQ(smooth.size(), mesh.positions.size());
        for (std::size_t i = 0; i < smooth.size(); ++i) {
            EXPECT_NEAR(glm::length(smooth[i]), 1.0f, 1e-4f) << Engine::PrimitiveShapeName(shape);
            EXPECT_GT(glm::dot(smooth[i], mesh.normals[i]), 0.0f) << "never inwards";
            for (std::size_t j = i + 1; j < smooth.size(); ++j) {
                // Vertices at one position may have different normals of their own, but must share
                // the smooth one, or a hull pushed out along it would split there.
                if (glm::distance(mesh.positions[i], mesh.positions[j]) < 1e-5f)
                    EXPECT_LT(glm::distance(smooth[i], smooth[j]), 1e-5f)
                        << Engine::PrimitiveShapeName(shape);
            }
        }
    }
    // A box's corner is the meeting of three faces, and its smooth normal points along the diagonal.
    const MeshData box = Engine::BuildPrimitiveMesh(PrimitiveShape::Box);
    // Each face must count equally. Summing per triangle could give (2, 1, 1) where two triangles
    // of one face meet at the corner, which is off the diagonal.
    const std::vector<glm::vec3> smooth = Engine::SmoothNormals(box);
    for (std::size_t i = 0; i < smooth.size(); ++i)
        EXPECT_LT(glm::distance(smooth[i], glm::normalize(box.positions[i])), 1e-5f);
    // A sphere is smooth already.
    const MeshData sphere = Engine::BuildPrimitiveMesh(PrimitiveShape::Sphere);
    const std::vector<glm::vec3> round = Engine::SmoothNormals(sphere);
    for (std::size_t i = 0; i < round.size(); ++i)
        EXPECT_LT(glm::distance(round[i], sphere.normals[i]), 1e-5f);
}

} // namespace
