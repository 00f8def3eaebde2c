// The timing bar as the game draws it over the fight: its edge and its zone's edge stand out at least
// 3:1 (relative luminance, as for non-text contrast) from the pixels just outside them, at every moment
// of the bar's shrink and grow.

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/gameloop/GameManager.h"
#include "game/ui/PerfectClick.h"
#include "tests/game/window/GameWindowFixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <sstream>
#include <string>

namespace {

using Fendra::UI::PerfectClick;

constexpr glm::ivec2 ScreenSize{540, 960};
constexpr double MinimumContrast = 3.0;
// Points around each edge; far more than the edge's pixels at this size would need.
constexpr int Angles = 360;
// How far outside an edge what is behind it is read, in screen pixels: past the edge's smoothing, which
// blends the two over about two pixels.
constexpr float Reach = 2.5f;
// Frames between looks at the bar over one shrink and grow.
constexpr int FramesBetweenLooks = 6;

struct Worst {
    double ratio = 1e9;
    std::string where;
};

// A circular edge on the screen drawn as a band of rings from `from` to `to` pixels from its centre: it
// stands out where its most distinct pixel across the band does (the band's smoothed rims blend into what
// is around them), against the pixel at `outside`.
struct Edge {
    const char* name;
    glm::vec2 centre;
    float from;
    float to;
    float outside;
};

class TimingBarContrastTest : public Fendra::Testing::GameWindowFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(OpenWindow(ScreenSize)) << "no offscreen window: " << openError;
        LoadGame();
        runtime.SetScreenSize(window->DrawableSize());
    }

    static float Radius(const Engine::GameObject& object) {
        const Engine::ElementRect on =
            dynamic_cast<const Engine::RectTransform&>(object.GetTransform()).ScreenRect();
        return 0.5f * (on.max.x - on.min.x);
    }

    static void Check(const Engine::Backend::Image& image, const Edge& edge, int frame, Worst& worst) {
        const auto pixel = [&](glm::vec2 direction, float radius) {
            const glm::ivec2 at = glm::round(edge.centre + direction * radius);
            return std::pair{at, image.At(at.x, at.y)};
        };
        for (int i = 0; i < Angles; ++i) {
            const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / Angles;
            const glm::vec2 direction{std::cos(angle), std::sin(angle)};
            const glm::ivec2 out = glm::round(edge.centre + direction * edge.outside);
            if (out.x < 0 || out.y < 0 || out.x >= image.size.x || out.y >= image.size.y) continue;
            const glm::u8vec3 behind = image.At(out.x, out.y);
            double ratio = 0.0;
            std::pair<glm::ivec2, glm::u8vec3> seen;
            for (float radius = edge.from; radius <= edge.to; radius += 0.5f) {
                const auto candidate = pixel(direction, radius);
                const double candidateRatio =
                    Fendra::Testing::ContrastRatio(glm::dvec3(candidate.second), glm::dvec3(behind));
                if (candidateRatio > ratio) {
                    ratio = candidateRatio;
                    seen = candidate;
                }
            }
            if (ratio >= worst.ratio) continue;
            std::ostringstream where;
            where << edge.name << " at frame " << frame << ", pixel (" << seen.first.x << ", " << seen.first.y
                  << ") of " << Fendra::Testing::HexColour(glm::dvec3(seen.second)) << " against (" << out.x
                  << ", " << out.y << ") of " << Fendra::Testing::HexColour(glm::dvec3(behind));
            worst = {ratio, where.str()};
        }
    }
};

TEST_F(TimingBarContrastTest, TheBarAndItsZoneStandOutFromWhatIsAroundThemThroughASuperPunch) {
    auto* game = Vantor::Modules::GameLoop::GameManager::Instance();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->StartGame());
    PerfectClick* bar = nullptr;
    for (int i = 0; i < 3600 && !(bar && bar->IsWaiting()); ++i) {
        RunFrames(1);
        bar = PerfectClick::Instance();
    }
    ASSERT_TRUE(bar && bar->IsWaiting()) << "no super punch in a minute of the fight";
    // From its first update on, once it follows its target.
    RunFrames(1);
    Engine::GameObject& area = bar->area->GetGameObject();
    const Engine::GameObject* outline = area.FindDescendant("Outline");
    const Engine::GameObject* rim = area.FindDescendant("Rim");
    ASSERT_TRUE(outline && rim);

    Worst worst;
    int looks = 0;
    for (int frame = 0; bar->IsWaiting(); frame += FramesBetweenLooks) {
        // Fully faded in: half seen, the bar is not what a player reads.
        if (bar->canvasGroup->Alpha() >= 1.0f) {
            ++looks;
            const Engine::Backend::Image image = RenderWithInterface();
            const Engine::ElementRect on = bar->area->ScreenRect();
            const glm::vec2 centre = 0.5f * (on.min + on.max);
            // The bar's edge: its dark outer ring and the light one inside it.
            const float outer = Radius(*outline);
            const float rings = 2.0f * (outer - Radius(*rim));
            Check(image, {"the bar's edge", centre, outer - rings, outer, outer + Reach}, frame, worst);
            // The zone's outer edge: light rings a fifth of the zone's radius deep.
            const float zone = Radius(bar->center->GetGameObject());
            Check(image, {"the zone's edge", centre, 0.8f * zone, zone, zone + Reach}, frame, worst);
        }
        RunFrames(FramesBetweenLooks);
    }
    EXPECT_GT(looks, 5) << "the bar is shown fully for a second or more";
    RecordProperty("worstContrast", std::to_string(worst.ratio) + ", " + worst.where);
    EXPECT_GE(worst.ratio, MinimumContrast) << "worst: " << worst.ratio << ", " << worst.where;
}

} // namespace
