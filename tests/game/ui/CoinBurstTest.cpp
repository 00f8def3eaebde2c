// The win page's coin burst on a bare canvas: each opening bursts the coins out round the origin and
// flies them one after another to the target, on real time; closing the page stops it.

#include "game/ui/CoinBurst.h"

#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/InterfaceBuilders.h"
#include "tests/engine/ui/InterfaceFixture.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace {

using Fendra::UI::CoinBurst;

constexpr int Coins = 4;

// Builds the page closed, with its coins hidden, so nothing bursts until a test activates the
// layer. That activation is what the tests treat as opening the page.
class CoinBurstTest : public Fendra::Testing::InterfaceFixture {
protected:
    // The game is paused throughout: the burst runs on real time.
    void SetUp() override {
        using namespace Fendra::Scenes;
        LoadScene("Main", [this](Engine::Scene& scene) {
            Engine::GameObject& page = Stretched(AddCanvas(scene).GetGameObject(), "Win");
            origin = &Element(page, "Origin", {0.5f, 0.5f}, {0.0f, 0.0f}, {100.0f, 100.0f})
                          .UseTransform<Engine::RectTransform>();
            // Anchored to the page's top left corner, well away from the origin in the middle, so
            // the distances to the two are easy to tell apart.
            target = &Element(page, "Target", {0.0f, 1.0f}, {40.0f, -60.0f}, {80.0f, 80.0f})
                          .UseTransform<Engine::RectTransform>();
            layer = &Stretched(page, "Coin Burst");
            burst = &layer->AddComponent<CoinBurst>();
            burst->origin = origin;
            burst->target = target;
            for (int i = 0; i < Coins; ++i) {
                Engine::GameObject& coin =
                    Element(*layer, "Coin", {0.0f, 0.0f}, {0.0f, 0.0f}, {40.0f, 40.0f});
                // With the pivot in the middle, placing a coin places its centre, the point the
                // distances below are measured from.
                coin.UseTransform<Engine::RectTransform>().SetPivot({0.5f, 0.5f});
                coin.SetActive(false);
                burst->coins.push_back(&coin.UseTransform<Engine::RectTransform>());
            }
            layer->SetActive(false);
        });
        Engine::Time::SetTimeScale(0.0f);
    }

    // Coins and marks have different parents, so they are compared in canvas coordinates.
    static glm::vec2 Centre(const Engine::RectTransform& rect) { return rect.CanvasRect().Center(); }
    // Adding a half rounds to the nearest frame. For 0.1 + 1/60 seconds the product is about 7,
    // and plain truncation could turn 6.999 into 6.
    void Advance(double seconds) { RunFrames(static_cast<int>(seconds * 60.0 + 0.5)); }
    int CoinsShown() const {
        int shown = 0;
        // Asks each coin for its own flag, not its parent's. Closing the layer would not bring
        // this count to 0 unless the coins were hidden one by one.
        for (const Engine::RectTransform* coin : burst->coins) shown += coin->GetGameObject().ActiveSelf();
        return shown;
    }

    Engine::RectTransform* origin = nullptr;
    Engine::RectTransform* target = nullptr;
    Engine::GameObject* layer = nullptr;
    CoinBurst* burst = nullptr;
};

TEST_F(CoinBurstTest, EachOpeningBurstsTheCoinsRoundTheOriginAndFliesThemOneByOneToTheTarget) {
    // The second round shows that reopening starts afresh: the arrival count has to be back at 0
    // and the coins shown again.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE("opening " + std::to_string(opening));
        layer->SetActive(true);
        Advance(burst->startDelay - 0.1);
        EXPECT_EQ(CoinsShown(), 0) << "the coins wait for the page's own pops";
        // Lands one frame past the delay, when the coins are out but have barely left the origin.
        Advance(0.1 + 1.0 / 60.0);
        ASSERT_EQ(CoinsShown(), Coins);
        for (const Engine::RectTransform* coin : burst->coins)
            EXPECT_LT(glm::distance(Centre(*coin), Centre(*origin)), burst->burstRadius * 0.5f);

        // The burst is over and the coins are at its full radius, give or take 10 units, which
        // leaves room for the odd frame.
        Advance(burst->burstDuration);
        for (const Engine::RectTransform* coin : burst->coins)
            EXPECT_NEAR(glm::distance(Centre(*coin), Centre(*origin)), burst->burstRadius, 10.0f);

        // Stops just short of the first arrival. The first coin is already less than half as far
        // from the target as the second, so their departures are staggered.
        Advance(burst->flyDuration - 0.05);
        EXPECT_EQ(burst->CoinsArrived(), 0);
        EXPECT_LT(glm::distance(Centre(*burst->coins[0]), Centre(*target)),
                  glm::distance(Centre(*burst->coins[1]), Centre(*target)) * 0.5f)
            << "the first is nearly there, ahead of the others";
        int arrived = 0;
        // The frame limit ends the loop if a coin never arrives, and the count below then fails.
        for (int frame = 0; frame < 60 && burst->CoinsArrived() < Coins; ++frame) {
            RunFrames(1);
            // Checked frame by frame, so two coins landing together would be caught.
            EXPECT_LE(burst->CoinsArrived(), arrived + 1) << "one after another";
            arrived = burst->CoinsArrived();
            EXPECT_EQ(CoinsShown(), Coins - arrived) << "each hides as it arrives";
        }
        EXPECT_EQ(burst->CoinsArrived(), Coins);
        // A further second brings no second flight while the page stays open.
        Advance(1.0);
        EXPECT_EQ(burst->CoinsArrived(), Coins) << "once each opening";
        layer->SetActive(false);
    }
}

TEST_F(CoinBurstTest, ClosingThePageMidFlightHidesTheCoinsAndNoneArrives) {
    layer->SetActive(true);
    // A tenth of a second into the flight, every coin is still on its way.
    Advance(burst->startDelay + burst->burstDuration + 0.1);
    ASSERT_EQ(CoinsShown(), Coins);
    layer->SetActive(false);
    EXPECT_EQ(CoinsShown(), 0);
    // Opening and closing with no frame between must not leave a burst waiting to start.
    layer->SetActive(true);
    layer->SetActive(false);
    // Long enough for a burst that had survived the closing to show itself. Time is still stopped,
    // but the coins do not depend on that.
    Advance(3.0);
    EXPECT_EQ(burst->CoinsArrived(), 0);
    EXPECT_EQ(CoinsShown(), 0);
}

} // namespace
