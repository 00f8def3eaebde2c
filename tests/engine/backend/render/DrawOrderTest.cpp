// The order opaque meshes are drawn in: nearest first by bands of distance, each kind once in a band.

#include "engine/backend/render/DrawOrder.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Engine::Backend::DistanceBand;

struct Item {
    int band;
    std::uint32_t kind;
    float distance;
    std::string name;
};

Item Make(std::uint32_t kind, float distance, std::string name) {
    return {DistanceBand(distance), kind, distance, std::move(name)};
}

TEST(DrawOrder, EachBandIsTwiceAsDeepAsTheOneBefore) {
    const struct {
        float distance;
        int band;
    } cases[] = {{0.0f, 0}, {0.3f, 0}, {0.49f, 0}, {0.5f, 1}, {0.99f, 1}, {1.0f, 2},
                 {1.9f, 2}, {2.0f, 3}, {3.9f, 3},  {8.0f, 5}, {60.0f, 7}, {1e6f, 21}};
    for (const auto& test : cases) EXPECT_EQ(DistanceBand(test.distance), test.band) << test.distance;
}

TEST(DrawOrder, NearBandsComeFirstAcrossKindsAndEachKindIsTogetherInItsBand) {
    // Gloves in front, the enemy behind them, the arena far off: spheres (kind 1) and boxes (kind 2)
    // listed in no order.
    std::vector<Item> items{Make(2, 9.0f, "pillar cap"), Make(1, 1.7f, "head"),   Make(2, 0.8f, "lace"),
                            Make(1, 1.3f, "fist"),       Make(1, 0.7f, "glove"),  Make(2, 1.5f, "belt"),
                            Make(1, 60.0f, "hill"),      Make(1, 1.2f, "knuckle")};
    Engine::Backend::SortForDrawing(items);
    std::vector<std::string> order;
    for (const Item& item : items) order.push_back(item.name);
    EXPECT_EQ(order, (std::vector<std::string>{"glove", "lace", "knuckle", "fist", "head", "belt",
                                               "pillar cap", "hill"}));
}

TEST(DrawOrder, TheGroundComesAfterWhatStandsOnItThoughItsMiddleIsNearer) {
    // The camera stands over the platform's middle; the fighters are further off than that middle.
    const auto opaque = [](std::uint32_t kind, float distance, float radius, std::string name) {
        return Make(kind, Engine::Backend::FarSide(distance, radius), std::move(name));
    };
    std::vector<Item> items{opaque(3, 1.9f, 6.7f, "ring painted on the platform"),
                            opaque(3, 2.0f, 10.0f, "platform"),
                            opaque(1, 2.6f, 0.6f, "enemy's body"),
                            opaque(1, 0.9f, 0.1f, "glove"),
                            opaque(5, 2.2f, 283.0f, "meadow"),
                            opaque(1, 65.0f, 18.0f, "hill")};
    Engine::Backend::SortForDrawing(items);
    std::vector<std::string> order;
    for (const Item& item : items) order.push_back(item.name);
    EXPECT_EQ(order, (std::vector<std::string>{"glove", "enemy's body", "ring painted on the platform",
                                               "platform", "hill", "meadow"}));
}

} // namespace
