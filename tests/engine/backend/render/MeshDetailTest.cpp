// How many segments a round shape is drawn with, from the size of its curve on the screen.

#include "engine/backend/render/MeshDetail.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>

namespace {

using Engine::PrimitiveShape;
using Engine::Backend::DetailLevel;
using Engine::Backend::DetailSegments;
using Engine::Backend::SilhouetteError;

// How far the middle of a polygon's side lies inside the circle it stands for. A radius of 50
// pixels with 24 segments gives 50 * (1 - cos 7.5 degrees), about 0.43.
float Stray(float radiusPixels, int segments) {
    return radiusPixels * (1.0f - std::cos(glm::pi<float>() / static_cast<float>(segments)));
}

TEST(MeshDetail, EachCurveGetsTheFewestSegmentsThatKeepItsSilhouetteWithinHalfAPixel) {
    for (float radius = 0.0f; radius < 400.0f; radius += 0.25f) {
        const std::size_t level = DetailLevel(radius);
        ASSERT_LT(level, DetailSegments.size());
        // Level 0 has the most segments, so a large circle may stray further there with nothing
        // finer to turn to. The other levels must keep to the limit.
        if (level > 0) {
            EXPECT_LT(Stray(radius, DetailSegments[level]), SilhouetteError) << radius;
        }
        // The next coarser level must miss the limit, or fewer segments would have done.
        if (level + 1 < DetailSegments.size()) {
            EXPECT_GE(Stray(radius, DetailSegments[level + 1]), SilhouetteError) << radius;
        }
    }
}

TEST(MeshDetail, SmallThingsTakeFewSegmentsAndLargeOnesAllOfThem) {
    const struct {
        float radiusPixels;
        int segments;
    } cases[] = {{0.0f, 8},   {6.0f, 8},   {10.0f, 12}, {25.0f, 16},
                 {50.0f, 24}, {75.0f, 28}, {89.0f, 32}, {900.0f, 32}};
    // At radius 10, 8 segments stray by 0.76 and 12 by 0.34, so 12 are chosen.
    for (const auto& test : cases) {
        EXPECT_EQ(DetailSegments[DetailLevel(test.radiusPixels)], test.segments) << test.radiusPixels;
    }
    // Eight segments stray by 1.9 pixels here, just under 2.
    EXPECT_EQ(DetailSegments[DetailLevel(25.0f, 2.0f)], 8) << "a wider error allows fewer";
}

TEST(MeshDetail, TheCurveIsTheRoundPartOfEachShape) {
    const struct {
        PrimitiveShape shape;
        glm::vec3 scale;
        // The sphere and the capsule take half their largest scale, 0.4 and 0.2. The cylinders
        // take half their width whatever their height, and flat shapes have no curve.
        float radius;
    } cases[] = {
        {PrimitiveShape::Sphere, {0.34f, 0.4f, 0.34f}, 0.2f},
        {PrimitiveShape::Cylinder, {9.0f, 0.15f, 9.0f}, 4.5f},
        {PrimitiveShape::Cylinder, {0.025f, 3.0f, 0.025f}, 0.0125f},
        {PrimitiveShape::Capsule, {0.09f, 0.2f, 0.09f}, 0.1f},
        {PrimitiveShape::Box, {2.0f, 2.0f, 2.0f}, 0.0f},
        {PrimitiveShape::Plane, {400.0f, 1.0f, 400.0f}, 0.0f},
    };
    for (const auto& test : cases) {
        EXPECT_FLOAT_EQ(Engine::Backend::CurveRadius(test.shape, test.scale), test.radius)
            << Engine::PrimitiveShapeName(test.shape);
    }
}

} // namespace
