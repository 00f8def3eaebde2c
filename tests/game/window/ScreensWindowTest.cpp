// The game's pages on the screen, at every usual screen shape: every label fits its box and no two
// labels overlap, and the elements of each page and of the fight's display under it (labels, buttons,
// bars, cards) keep apart and on the screen. With FENDRA_SCREENSHOT_DIR set, each page is saved there as
// "<page>-<width>x<height>.png" for a person to look at.

#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/modules/ask/AskManager.h"
#include "framework/ui/animation/AnimateItemIdle.h"
#include "framework/ui/menu/Menu.h"
#include "framework/ui/menu/MenuManager.h"
#include "game/ui/FirstTimeHints.h"
#include "tests/game/window/GameWindowFixture.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::CanvasDrawItem;
using Vantor::UI::MenuSystem::Menu;
using Vantor::UI::MenuSystem::MenuManager;

// One picture of the game to test. The checks open the last entry of `menus` by itself, while the
// full list is opened just for the saved screenshot, so the page under test must stay last.
struct Page {
    // Used in failure traces and in the screenshot's file name. It is not a key for the menu
    // manager; those are the strings in `menus`, as with "pause" and "Pause".
    const char* name;
    // The pages shown together in the picture, back to front; the labels of the last are checked.
    std::vector<std::string> menus;
};

const Page Pages[] = {
    {"start", {"Start"}}, {"game", {"Game"}}, {"pause", {"Game", "Pause"}},
    {"win", {"Win"}},     {"lose", {"Lose"}}, {"settings", {"Start", "Settings"}},
};

// Phones held upright (9:16 at two densities, 9:19.5), a tablet both ways and a landscape window.
constexpr glm::ivec2 Sizes[] = {{540, 960}, {1080, 1920}, {390, 844}, {768, 1024}, {1024, 768}, {1280, 720}};

// Long enough for every item of a page to pop in.
constexpr int EntranceFrames = 60;

// An axis-aligned rectangle in screen pixels, used for labels, page pieces and touch areas alike.
struct Box {
    glm::vec2 min;
    glm::vec2 max;
    bool Overlaps(const Box& other) const {
        // Strict comparisons let neighbours share an edge: boxes spanning x 0 to 10 and x 10 to 20
        // don't overlap, because 10 < 10 is false. Both axes must intersect for a hit.
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
};

// Layout is read from the canvas draw list and the live rectangles, so no window is opened here;
// Save opens one when screenshots are asked for.
class ScreensWindowTest : public Fendra::Testing::GameWindowFixture {
protected:
    void SetUp() override {
        // The first-time hints over the fight have tests of their own; seen, they stay off the pages.
        LoadGame();
        // The helpers below use the instance without checking it. A fatal failure in SetUp keeps
        // the test's body from running, so a missing manager can't be dereferenced there.
        ASSERT_NE(MenuManager::Instance(), nullptr);
    }

    // Once the page's items have entered.
    std::vector<CanvasDrawItem> DrawList(glm::ivec2 size) {
        // The size is set before the frames run, so the page settles at this shape. Callers that
        // read ScreenRect afterwards depend on this call having been made for the same size.
        runtime.SetScreenSize(size);
        RunFrames(EntranceFrames);
        std::vector<CanvasDrawItem> items;
        Engine::BuildCanvasDrawList(runtime.Scenes(), size, items);
        return items;
    }

    // The extent of the glyphs themselves, which may be larger than the item's own rectangle; that
    // difference is what the fit check measures.
    static Box TextBox(const CanvasDrawItem& item) {
        const auto [min, max] = GlyphsBox(item);
        return {min, max};
    }

    // Takes the list DrawList returned and compares each visible label with its own rectangle,
    // then with the labels accepted before it.
    void ExpectLabelsFitAndKeepApart(const std::vector<CanvasDrawItem>& items) const {
        std::vector<std::pair<std::string, Box>> boxes;
        for (const CanvasDrawItem& item : items) {
            // Empty and fully transparent texts can't be seen, so they may lie over others without
            // failing the check.
            if (item.kind != CanvasDrawItem::Kind::Text || item.text.empty() || item.color.a <= 0.0f)
                continue;
            const std::string text(item.text);
            const Box box = TextBox(item);
            // The rectangle laid out for the label. One pixel of slack is allowed on each axis: in
            // a box 100 wide, glyphs 101 wide still pass and 102 fail.
            const glm::vec2 room = item.max - item.min;
            EXPECT_LE(box.max.x - box.min.x, room.x + 1.0f) << "'" << text << "' is wider than its box";
            EXPECT_LE(box.max.y - box.min.y, room.y + 1.0f) << "'" << text << "' is taller than its box";
            for (const auto& [other, otherBox] : boxes)
                EXPECT_FALSE(box.Overlaps(otherBox)) << "'" << text << "' overlaps '" << other << "'";
            // Added after the comparison, so a label is never held against itself and each pair is
            // looked at once.
            boxes.emplace_back(text, box);
        }
    }

    // The pieces a player tells apart on a page: its own children, and the children of those that draw
    // nothing themselves (a row of cards). Layers stretched over the whole page (the dim, the coin
    // burst's) are backdrops, not pieces.
    static void CollectBlocks(const Engine::GameObject& parent, glm::ivec2 size,
                              std::vector<std::pair<std::string, Box>>& blocks) {
        for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
            const Engine::GameObject& child = parent.GetChild(i);
            const auto* rect = dynamic_cast<const Engine::RectTransform*>(&child.GetTransform());
            // Skipping an inactive child drops its whole subtree too, as does a transform that
            // isn't a RectTransform.
            if (!child.ActiveInHierarchy() || !rect) continue;
            const Engine::ElementRect on = rect->ScreenRect();
            const Box box{on.min, on.max};
            // Half a pixel of tolerance on each side absorbs rounding in the layout. On a 540x960
            // screen, a layer from 0.3 to 539.6 across and just as close in height counts as a
            // backdrop, and nothing inside it is collected either.
            if (box.min.x <= 0.5f && box.min.y <= 0.5f && box.max.x >= size.x - 0.5f &&
                box.max.y >= size.y - 0.5f)
                continue;
            // A child with a graphic is one block and its own children are left out, since a
            // button's label is meant to lie on its face. An empty object without a graphic is
            // kept as a block.
            if (!child.GetComponent<Engine::Graphic>() && child.ChildCount() > 0) {
                CollectBlocks(child, size, blocks);
                continue;
            }
            blocks.emplace_back(child.Name(), box);
        }
    }

    // Reads the rectangles as they stand now, so the page must already be open and DrawList run at
    // the same `size`.
    static void ExpectBlocksApartAndOnScreen(const std::string& page, glm::ivec2 size) {
        Menu* menu = nullptr;
        ASSERT_TRUE(MenuManager::Instance()->TryGetMenu(page, menu));
        std::vector<std::pair<std::string, Box>> blocks;
        CollectBlocks(menu->GetGameObject(), size, blocks);
        // The children of the object holding the hints join the same list, so the fight's display
        // is checked against the page's pieces as well as against itself.
        if (const auto* hud = Engine::FindObjectOfType<Fendra::UI::FirstTimeHints>())
            CollectBlocks(hud->GetGameObject(), size, blocks);
        const Box screen{{0.0f, 0.0f}, glm::vec2(size)};
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            const auto& [name, box] = blocks[i];
            EXPECT_TRUE(box.min.x >= screen.min.x - 0.5f && box.min.y >= screen.min.y - 0.5f &&
                        box.max.x <= screen.max.x + 0.5f && box.max.y <= screen.max.y + 0.5f)
                << "'" << name << "' runs off the screen";
            // Going up to `i` tests each pair once, and page pieces come before display pieces in
            // the list.
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(box.Overlaps(blocks[j].second))
                    << "'" << name << "' overlaps '" << blocks[j].first << "'";
        }
    }

    // As the hints show themselves: in the place of what they replace.
    static void ShowHint(const Fendra::UI::FirstTimeHints::Hint& hint, bool shown) {
        // A hint and what it replaces are never both active after this call; passing false
        // restores the replaced object. A hint that replaces nothing just switches itself.
        hint.view->SetActive(shown);
        if (hint.replaces) hint.replaces->SetActive(!shown);
    }

    void Save(const std::string& name, glm::ivec2 size) {
        const char* folder = std::getenv("FENDRA_SCREENSHOT_DIR");
        // Without the variable the tests run with no window at all.
        if (!folder) return;
        ASSERT_TRUE(OpenWindow(size)) << "no offscreen window: " << openError;
        // The picture is laid out at the size the window really has, while the file name keeps the
        // size asked for. The runtime is left at this size; the next DrawList sets its own.
        const glm::ivec2 drawable = window->DrawableSize();
        runtime.SetScreenSize(drawable);
        // The pages shown anew pop their items in again.
        RunFrames(EntranceFrames);
        const Engine::Backend::Image image = RenderWithInterface();
        const auto error =
            Engine::Backend::SavePng(image, std::string(folder) + "/" + name + "-" + std::to_string(size.x) +
                                                "x" + std::to_string(size.y) + ".png");
        // A value here is the error's message; an empty result means the picture was written.
        EXPECT_FALSE(error) << *error;
    }
};

TEST_F(ScreensWindowTest, EveryPageHoldsItsLabelsInTheirBoxesApartAtEachScreenSize) {
    for (const glm::ivec2 size : Sizes) {
        for (const Page& page : Pages) {
            SCOPED_TRACE(std::string(page.name) + " at " + std::to_string(size.x) + "x" +
                         std::to_string(size.y));
            // The page is opened alone, so the labels of a page behind it, such as the fight's
            // under the pause, aren't counted as overlaps. The full stack is opened afterwards for
            // the picture.
            ShowPages({page.menus.back()});
            ExpectLabelsFitAndKeepApart(DrawList(size));
            ShowPages(page.menus);
            Save(page.name, size);
        }
    }
}

TEST_F(ScreensWindowTest, EveryPagesPiecesAndTheFightsDisplayKeepApartAndOnTheScreenAtEachShape) {
    for (const glm::ivec2 size : Sizes) {
        for (const Page& page : Pages) {
            SCOPED_TRACE(std::string(page.name) + " at " + std::to_string(size.x) + "x" +
                         std::to_string(size.y));
            ShowPages({page.menus.back()});
            // The returned list isn't needed; the call lays the page out at this size for the
            // rectangles read next.
            DrawList(size);
            ExpectBlocksApartAndOnScreen(page.menus.back(), size);
        }
    }
}

// The touch areas of a page (its buttons' faces, switches and cards), named, in screen pixels.
std::vector<std::pair<std::string, Box>> TouchAreas(const std::string& page, glm::ivec2 size) {
    Menu* menu = nullptr;
    MenuManager::Instance()->TryGetMenu(page, menu);
    std::vector<std::pair<std::string, Box>> areas;
    // An unknown page gives an empty list, which the fingertip test reports as a failure.
    if (!menu) return areas;
    for (const auto* graphic : menu->GetGameObject().GetComponentsInChildren<Engine::Graphic>()) {
        const auto* rect = dynamic_cast<const Engine::RectTransform*>(&graphic->GetTransform());
        // A graphic that doesn't take raycasts, such as a decoration, is no touch area.
        if (!graphic->RaycastTarget() || !graphic->GetGameObject().ActiveInHierarchy() || !rect) continue;
        const Engine::ElementRect on = rect->ScreenRect();
        // The backdrop that keeps taps from the fight.
        if (on.max.x - on.min.x >= size.x - 0.5f && on.max.y - on.min.y >= size.y - 0.5f) continue;
        areas.emplace_back(graphic->GetGameObject().Name(), Box{on.min, on.max});
    }
    return areas;
}

// Each text of a page by what it says, with its height in pixels.
std::vector<std::pair<std::string, float>> TextSizes(const std::vector<CanvasDrawItem>& items) {
    // Keeps the draw order, which lets two lists of the same page be compared index by index.
    std::vector<std::pair<std::string, float>> sizes;
    for (const CanvasDrawItem& item : items) {
        if (item.kind == CanvasDrawItem::Kind::Text && !item.text.empty() && item.color.a > 0.0f)
            sizes.emplace_back(std::string(item.text), item.fontSize);
    }
    return sizes;
}

TEST_F(ScreensWindowTest, EveryTouchAreaIsAtLeastAFingertipAcrossAtEachShape) {
    // Apple's and Google's guides' smallest target, in pixels of a screen at one pixel to the point.
    constexpr float Fingertip = 44.0f;
    for (const glm::ivec2 size : Sizes) {
        for (const Page& page : Pages) {
            SCOPED_TRACE(std::string(page.name) + " at " + std::to_string(size.x) + "x" +
                         std::to_string(size.y));
            ShowPages({page.menus.back()});
            DrawList(size);
            const auto areas = TouchAreas(page.menus.back(), size);
            // Without this, a page with no touch areas would pass the loop below unchecked.
            EXPECT_FALSE(areas.empty());
            for (const auto& [name, box] : areas) {
                EXPECT_GE(box.max.x - box.min.x, Fingertip) << "'" << name << "' is too narrow to tap";
                EXPECT_GE(box.max.y - box.min.y, Fingertip) << "'" << name << "' is too low to tap";
            }
        }
    }
}

TEST_F(ScreensWindowTest, OnAScreenTurnedSidewaysTextsAndTouchAreasAreNoSmallerThanHeldUpright) {
    for (const glm::ivec2 wide : Sizes) {
        // Of the sizes, 1024x768 and 1280x720 go on, compared with 768x1024 and 720x1280.
        if (wide.x <= wide.y) continue;
        const glm::ivec2 upright{wide.y, wide.x};
        for (const Page& page : Pages) {
            SCOPED_TRACE(std::string(page.name) + " at " + std::to_string(wide.x) + "x" +
                         std::to_string(wide.y));
            ShowPages({page.menus.back()});
            const auto uprightTexts = TextSizes(DrawList(upright));
            // Must come before the next DrawList, which lays the same objects out again for the
            // other shape.
            const auto uprightAreas = TouchAreas(page.menus.back(), upright);
            const auto wideTexts = TextSizes(DrawList(wide));
            const auto wideAreas = TouchAreas(page.menus.back(), wide);
            // Equal counts are required before indexing both lists together; the text comparison
            // below then confirms that each index means the same label.
            ASSERT_EQ(wideTexts.size(), uprightTexts.size());
            for (std::size_t i = 0; i < wideTexts.size(); ++i) {
                EXPECT_EQ(wideTexts[i].first, uprightTexts[i].first);
                EXPECT_GE(wideTexts[i].second, uprightTexts[i].second - 0.01f)
                    << "'" << wideTexts[i].first << "' is smaller";
            }
            ASSERT_EQ(wideAreas.size(), uprightAreas.size());
            for (std::size_t i = 0; i < wideAreas.size(); ++i) {
                const auto& [name, box] = wideAreas[i];
                const glm::vec2 upright = uprightAreas[i].second.max - uprightAreas[i].second.min;
                const glm::vec2 turned = box.max - box.min;
                // The shorter side decides how easy an area is to hit, so its proportions may
                // change: 300x80 upright may become 200x90, since 90 is no less than 80.
                EXPECT_GE(std::min(turned.x, turned.y), std::min(upright.x, upright.y) - 0.01f)
                    << "'" << name << "' is smaller";
            }
        }
    }
}

TEST_F(ScreensWindowTest, EachPagesItemsPopInTurnWhenItOpensAlsoDuringAPause) {
    // With scaled time stopped, items can reach full size only if their animation runs on unscaled
    // time.
    Engine::Time::SetTimeScale(0.0f);
    for (const char* name : {"Start", "Pause", "Win", "Lose", "Settings"}) {
        SCOPED_TRACE(name);
        ShowPages({name});
        // One frame starts the entrance, early enough that the items are still below half their
        // size.
        RunFrames(1);
        Menu* page = nullptr;
        ASSERT_TRUE(MenuManager::Instance()->TryGetMenu(name, page));
        const auto items =
            page->GetGameObject().GetComponentsInChildren<Vantor::UI::Animation::AnimateItemIdle>();
        ASSERT_GE(items.size(), 3u);
        float latest = 0.0f;
        for (const auto* item : items) {
            EXPECT_LT(item->GetTransform().LocalScale().x, 0.5f) << item->GetGameObject().Name();
            latest = std::max(latest, item->delay);
        }
        // If all items shared one delay, the latest would equal the first's and this would fail.
        EXPECT_GT(latest, items.front()->delay) << "in turn";
        RunFrames(EntranceFrames);
        for (const auto* item : items)
            EXPECT_FLOAT_EQ(item->GetTransform().LocalScale().x, 1.0f) << item->GetGameObject().Name();
    }
}

TEST_F(ScreensWindowTest, TheFirstTimeHintsFitAndKeepClearOfTheLabelsOfThePagesUnderThem) {
    auto* hints = Engine::FindObjectOfType<Fendra::UI::FirstTimeHints>();
    ASSERT_NE(hints, nullptr);
    const struct {
        const char* name;
        const char* page;
        std::vector<const Fendra::UI::FirstTimeHints::Hint*> shown;
    } moments[] = {
        {"hint-tap", "Start", {&hints->tapToPunch}},
        {"hint-fight", "Game", {&hints->dodge, &hints->timingZone}},
    };
    for (const glm::ivec2 size : Sizes) {
        for (const auto& moment : moments) {
            SCOPED_TRACE(std::string(moment.name) + " at " + std::to_string(size.x) + "x" +
                         std::to_string(size.y));
            ShowPages({moment.page});
            // Shown after the page opens and kept through the picture, then hidden again so the
            // next moment starts with the replaced objects back.
            for (const auto* hint : moment.shown) ShowHint(*hint, true);
            ExpectLabelsFitAndKeepApart(DrawList(size));
            Save(moment.name, size);
            for (const auto* hint : moment.shown) ShowHint(*hint, false);
        }
    }
}

TEST_F(ScreensWindowTest, TheQuestionPopupFitsItsQuestionAndAnswers) {
    using namespace Vantor::Modules::AskSystem;
    ShowPages({"Game"});
    // Asked once before the loop; the same open popup is then laid out again at each size.
    AskManager::Instance()->Ask(
        Question("Would you like to watch an Ad for 250 Diamonds?",
                 {QuestionAnswer("YES!", {0, 0, 1, 1}, {}), QuestionAnswer("NO!", {1, 0, 0, 1}, {})}),
        false, false);
    RunFrames(60);
    for (const glm::ivec2 size : Sizes) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        ExpectLabelsFitAndKeepApart(DrawList(size));
        Save("question", size);
    }
}

} // namespace
