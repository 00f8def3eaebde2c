/*
 * Checks that layer masks behave as plain sets of the layers 0 to 31, whether built from a list,
 * by exclusion or with the set operators, and that layer numbers beyond that range change nothing.
 */
#include "engine/physics/LayerMask.h"

#include <gtest/gtest.h>

namespace {

using Engine::LayerMask;

TEST(PhysicsLayerMaskTest, MasksHoldExactlyTheirLayers) {
    const LayerMask fighters = LayerMask::Of({0, 8, 31});
    for (int layer = 0; layer < Engine::LayerCount; ++layer) {
        SCOPED_TRACE(layer);
        const bool listed = layer == 0 || layer == 8 || layer == 31;
        EXPECT_EQ(fighters.Contains(layer), listed);
        EXPECT_EQ(LayerMask::AllBut({0, 8, 31}).Contains(layer), !listed);
        EXPECT_TRUE(LayerMask::Everything().Contains(layer));
        EXPECT_FALSE(LayerMask::Nothing().Contains(layer));
    }
    // Layer n sits at bit n: 31, 8 and 0 give 0x80000000 + 0x100 + 0x1.
    EXPECT_EQ(fighters.Bits(), 0x80000101u);
    EXPECT_EQ(fighters.Without(8).With(3), LayerMask::Of({0, 3, 31}));
    EXPECT_EQ(LayerMask::Of({1}) | LayerMask::Of({2}), LayerMask::Of({1, 2}));
    EXPECT_EQ(fighters & ~LayerMask::Of({0}), LayerMask::Of({8, 31}));
}

TEST(PhysicsLayerMaskTest, LayersOutsideTheThirtyTwoBelongToNoMask) {
    for (const int layer : {-1, 32, 100}) {
        SCOPED_TRACE(layer);
        EXPECT_FALSE(LayerMask::Everything().Contains(layer));
        // An outside layer must add no bit, rather than wrap onto a real one as 32 would onto
        // layer 0.
        EXPECT_EQ(LayerMask::Of({layer}), LayerMask::Nothing());
        EXPECT_EQ(LayerMask::Everything().Without(layer), LayerMask::Everything());
    }
}

} // namespace
