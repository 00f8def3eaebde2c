// Every text a page shows reads against what is drawn behind it: at least 4.5:1 (WCAG's relative
// luminance) between the text's colour, laid over the frame rendered without the texts, and that frame,
// at every pixel of the text's box, on each page at the usual screen shapes. Texts under a page's
// backdrop (the dim over the fight) are not read and are not checked.

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/ui/menu/Menu.h"
#include "framework/ui/menu/MenuManager.h"
#include "tests/game/window/GameWindowFixture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Engine::CanvasDrawItem;
using Vantor::UI::MenuSystem::Menu;
using Vantor::UI::MenuSystem::MenuManager;

constexpr double MinimumContrast = 4.5;
// Phones held upright at 9:16 and 9:19.5, a tablet both ways and a landscape window.
constexpr glm::ivec2 Sizes[] = {{540, 960}, {390, 844}, {768, 1024}, {1024, 768}, {1280, 720}};
// Long enough for every item of a page to pop in and a notification to slide down.
constexpr int EntranceFrames = 60;

struct Moment {
    const char* name;
    // The pages shown together, back to front.
    std::vector<std::string> menus;
    // What happens once they are open.
    std::function<void()> then;
};

class TextContrastTest : public Fendra::Testing::GameWindowFixture {
protected:
    void SetUp() override {
        LoadGame();
        ASSERT_NE(MenuManager::Instance(), nullptr);
    }

    // The pixels the glyphs of a text item cover, from the bottom left.
    static void TextBox(const CanvasDrawItem& item, glm::ivec2 size, glm::ivec2& min, glm::ivec2& max) {
        const auto [low, high] = GlyphsBox(item);
        min = glm::clamp(glm::ivec2(glm::ceil(low)), glm::ivec2(0), size - 1);
        max = glm::clamp(glm::ivec2(glm::floor(high)), glm::ivec2(0), size - 1);
    }

    // The worst contrast of each text drawn after the last backdrop that covers the whole screen.
    void ExpectTextsReadable(glm::ivec2 size) {
        runtime.SetScreenSize(size);
        RunFrames(EntranceFrames);
        std::vector<CanvasDrawItem> items;
        Engine::BuildCanvasDrawList(runtime.Scenes(), size, items);
        std::size_t front = 0;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const CanvasDrawItem& item = items[i];
            if (item.kind == CanvasDrawItem::Kind::Image && item.color.a > 0.0f && item.min.x <= 0.5f &&
                item.min.y <= 0.5f && item.max.x >= size.x - 0.5f && item.max.y >= size.y - 0.5f)
                front = i;
        }
        std::vector<CanvasDrawItem> behind;
        for (const CanvasDrawItem& item : items)
            if (item.kind != CanvasDrawItem::Kind::Text) behind.push_back(item);
        const Engine::Backend::Image background = Render(behind);
        for (std::size_t i = front; i < items.size(); ++i) {
            const CanvasDrawItem& item = items[i];
            if (item.kind != CanvasDrawItem::Kind::Text || item.text.empty() || item.color.a <= 0.0f)
                continue;
            glm::ivec2 min;
            glm::ivec2 max;
            TextBox(item, size, min, max);
            // What is drawn over the text (a coin of the burst flying past) hides it rather than lying
            // behind it.
            std::vector<std::pair<glm::vec2, glm::vec2>> over;
            for (std::size_t j = i + 1; j < items.size(); ++j) {
                if (items[j].kind == CanvasDrawItem::Kind::Image && items[j].color.a > 0.0f)
                    over.emplace_back(items[j].min, items[j].max);
            }
            const auto hidden = [&](int x, int y) {
                const glm::vec2 at(x + 0.5f, y + 0.5f);
                return std::any_of(over.begin(), over.end(), [&](const auto& box) {
                    return at.x >= box.first.x && at.y >= box.first.y && at.x <= box.second.x &&
                           at.y <= box.second.y;
                });
            };
            double worst = 1e9;
            glm::dvec3 worstText{0.0};
            glm::dvec3 worstBehind{0.0};
            for (int y = min.y; y <= max.y; ++y) {
                for (int x = min.x; x <= max.x; ++x) {
                    if (hidden(x, y)) continue;
                    const glm::dvec3 under(background.At(x, y));
                    const double alpha = std::clamp(static_cast<double>(item.color.a), 0.0, 1.0);
                    const glm::dvec3 text = alpha * 255.0 * glm::dvec3(item.color) + (1.0 - alpha) * under;
                    const double ratio = Fendra::Testing::ContrastRatio(text, under);
                    if (ratio < worst) {
                        worst = ratio;
                        worstText = text;
                        worstBehind = under;
                    }
                }
            }
            EXPECT_GE(worst, MinimumContrast)
                << "'" << item.text << "' in " << Fendra::Testing::HexColour(worstText) << " over "
                << Fendra::Testing::HexColour(worstBehind);
        }
    }
};

// The shop's first card bought with an empty purse: refused, with a notification.
void BuyWithoutTheMoney() {
    Menu* start = nullptr;
    ASSERT_TRUE(MenuManager::Instance()->TryGetMenu("Start", start));
    Engine::GameObject* card = start->GetGameObject().FindDescendant("HEALTH");
    ASSERT_NE(card, nullptr);
    auto* button = card->GetComponent<Engine::Button>();
    ASSERT_NE(button, nullptr);
    button->OnClick.Invoke();
}

TEST_F(TextContrastTest, EveryTextOfEveryPageStandsOutFromWhatIsBehindItAtEachShape) {
    const Moment moments[] = {
        {"start", {"Start"}, {}},
        {"fight", {"Game"}, {}},
        {"win", {"Win"}, {}},
        {"lose", {"Lose"}, {}},
        {"pause", {"Game", "Pause"}, {}},
        {"settings", {"Start", "Settings"}, {}},
        {"shop refusing a purchase", {"Start"}, BuyWithoutTheMoney},
    };
    for (const glm::ivec2 size : Sizes) {
        ASSERT_TRUE(OpenWindow(size)) << "no offscreen window: " << openError;
        // The offscreen display may shrink the window; it keeps its shape.
        const glm::ivec2 drawable = window->DrawableSize();
        for (const Moment& moment : moments) {
            SCOPED_TRACE(std::string(moment.name) + " at " + std::to_string(size.x) + "x" +
                         std::to_string(size.y));
            ShowPages(moment.menus);
            if (moment.then) moment.then();
            ExpectTextsReadable(drawable);
        }
    }
}

} // namespace
