/*
 * Checks the list of items built for drawing the loaded canvases: which graphics enter it, in what
 * order, and with what colour, placement and content. Each test builds a scene, then changes a
 * property and builds the list again. No frame is run by hand between a change and the next list,
 * so the list has to reflect the scene as it stands at the call.
 */
#include "engine/ui/CanvasDrawList.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/InterfaceFixture.h"

#include <gmock/gmock.h>
#include <numbers>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Engine::CanvasDrawItem;
using Engine::GameObject;

class CanvasDrawListTest : public Fendra::Testing::InterfaceFixture {
protected:
    std::vector<CanvasDrawItem> Draw() {
        std::vector<CanvasDrawItem> items;
        Engine::BuildCanvasDrawList(runtime.Scenes(), runtime.ScreenSize(), items);
        return items;
    }
    // Reduces the list to sprite names in drawing order, back to front. AddImage names each sprite
    // after its object, so the names tell which elements were drawn.
    std::vector<std::string> DrawnSprites() {
        std::vector<std::string> names;
        for (const CanvasDrawItem& item : Draw()) names.emplace_back(item.sprite);
        return names;
    }
    static glm::vec2 Middle() { return {270.0f, 480.0f}; }
};

TEST_F(CanvasDrawListTest, DrawsCanvasesBySortingOrderAndElementsInHierarchyOrder) {
    Engine::Canvas* front = nullptr;
    GameObject* firstPanel = nullptr;
    LoadScene("Interface", [&](Engine::Scene& scene) {
        front = &AddCanvas(scene, "Front");
        // The front canvas is created first, so only its sorting order can put it last in the
        // list.
        front->SetSortingOrder(5);
        AddImage(front->GetGameObject(), "front", Middle(), {10, 10});
        Engine::Canvas& back = AddCanvas(scene, "Back");
        firstPanel = &AddImage(back.GetGameObject(), "panel1", Middle(), {10, 10});
        AddImage(*firstPanel, "panel1.child", Middle(), {10, 10});
        AddImage(back.GetGameObject(), "panel2", Middle(), {10, 10});
    });
    EXPECT_THAT(DrawnSprites(), ElementsAre("panel1", "panel1.child", "panel2", "front"));

    // Moving panel1 behind its sibling takes its child along, and an order of -1 puts the front
    // canvas below the other one, which keeps its default order.
    firstPanel->SetSiblingIndex(1);
    front->SetSortingOrder(-1);
    EXPECT_THAT(DrawnSprites(), ElementsAre("front", "panel2", "panel1", "panel1.child"));
}

TEST_F(CanvasDrawListTest, ColoursCarryTheAlphaOfEveryEnclosingGroupAndInvisibleItemsAreLeftOut) {
    Engine::CanvasGroup* outer = nullptr;
    Engine::CanvasGroup* inner = nullptr;
    LoadScene("Interface", [&](Engine::Scene& scene) {
        GameObject& canvas = AddCanvas(scene).GetGameObject();
        GameObject& panel = AddImage(canvas, "panel", Middle(), {10, 10});
        outer = &panel.AddComponent<Engine::CanvasGroup>();
        outer->SetAlpha(0.5f);
        GameObject& row = AddImage(panel, "row", Middle(), {10, 10});
        // The row's own alpha of 0.8 meets two groups of 0.5, its own and the panel's: 0.8 * 0.5 *
        // 0.5 = 0.2.
        row.GetComponent<Engine::Image>()->SetColor({1.0f, 0.0f, 0.0f, 0.8f});
        inner = &row.AddComponent<Engine::CanvasGroup>();
        inner->SetAlpha(0.5f);
        // Three ways to be left out: no alpha, an inactive object and a disabled image.
        AddImage(row, "clear", Middle(), {10, 10}).GetComponent<Engine::Image>()->SetColor(glm::vec4(0.0f));
        AddImage(row, "hidden", Middle(), {10, 10}).SetActive(false);
        AddImage(row, "switched-off", Middle(), {10, 10}).GetComponent<Engine::Image>()->SetEnabled(false);
    });
    std::vector<CanvasDrawItem> items = Draw();
    ASSERT_EQ(items.size(), 2u);
    // The panel's image keeps its default colour, so its alpha is just that of the group on the
    // same object.
    EXPECT_FLOAT_EQ(items[0].color.a, 0.5f);
    EXPECT_EQ(items[1].sprite, "row");
    // Exact comparison works here because multiplying by 0.5 twice or by 0.25 once gives the same
    // float.
    EXPECT_EQ(items[1].color, glm::vec4(1.0f, 0.0f, 0.0f, 0.8f * 0.25f)) << "only alpha is multiplied";

    // Ignoring parents drops the panel's 0.5 but keeps the row's own group, so the alpha rises
    // from 0.2 to 0.4.
    inner->SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(Draw().at(1).color.a, 0.8f * 0.5f);

    // The row still ignores the groups above it, so it stays visible while the panel around it has
    // faded out.
    outer->SetAlpha(0.0f);
    EXPECT_THAT(DrawnSprites(), ElementsAre("row")) << "a faded-out group leaves out its own graphic";
    inner->SetIgnoreParentGroups(false);
    EXPECT_THAT(Draw(), IsEmpty());
    outer->SetEnabled(false);
    EXPECT_FLOAT_EQ(Draw().at(0).color.a, 1.0f) << "a switched-off group counts for nothing";
}

TEST_F(CanvasDrawListTest, ItemsArePlacedInScreenPixelsWithTheirContent) {
    LoadScene("Interface", [&](Engine::Scene& scene) {
        // The default reference, drawn at half size on the default screen.
        GameObject& canvas = scene.CreateGameObject("Canvas");
        // Built by hand because AddCanvas would set the reference to the screen size, and units
        // would then equal pixels.
        canvas.UseTransform<Engine::RectTransform>();
        canvas.AddComponent<Engine::Canvas>();
        GameObject& bar = AddImage(canvas, "bar", {540, 100}, {800, 40});
        auto& image = *bar.GetComponent<Engine::Image>();
        image.SetFillMethod(Engine::ImageFillMethod::Horizontal);
        // Above the full amount on purpose: the item is expected to carry 1.
        image.SetFillAmount(1.5f);
        bar.GetTransform().SetLocalEulerAngles({0, 0, 90});
        GameObject& label = AddElement(canvas, "label", {540, 1800}, {400, 100});
        label.GetTransform().SetLocalScale({2, 2, 1});
        auto& text = label.AddComponent<Engine::Text>();
        text.SetText("Round 1");
        text.SetFontSize(48);
        text.SetAlignment({0, 1});
        // A second text on the same object, left without a string, that must not add an item.
        label.AddComponent<Engine::Text>();
    });
    std::vector<CanvasDrawItem> items = Draw();
    ASSERT_EQ(items.size(), 2u) << "a text with nothing to say is left out";
    const CanvasDrawItem& bar = items[0];
    EXPECT_EQ(bar.kind, CanvasDrawItem::Kind::Image);
    // At half a pixel per unit the bar is centred at (270, 50) and measures 400 by 20, so its left
    // edge is 270 - 200 = 70 and its top 50 + 10 = 60. The quarter turn does not change these
    // edges: the item holds the unrotated rectangle, with pivot and rotation beside it.
    EXPECT_NEAR(bar.min.x, 70.0f, 1e-3f);
    EXPECT_NEAR(bar.max.y, 60.0f, 1e-3f);
    EXPECT_NEAR(bar.pivot.x, 270.0f, 1e-3f);
    EXPECT_NEAR(bar.rotation, std::numbers::pi_v<float> / 2, 1e-5f);
    EXPECT_EQ(bar.fillMethod, Engine::ImageFillMethod::Horizontal);
    EXPECT_EQ(bar.fillAmount, 1.0f);

    const CanvasDrawItem& label = items[1];
    EXPECT_EQ(label.kind, CanvasDrawItem::Kind::Text);
    EXPECT_EQ(label.text, "Round 1");
    EXPECT_FLOAT_EQ(label.fontSize, 48.0f) << "twice the size at half a pixel per unit";
    EXPECT_EQ(label.alignment, glm::vec2(0, 1));
    // 400 units, doubled by the scale and halved by the canvas, come out as 400 pixels.
    EXPECT_NEAR(label.max.x - label.min.x, 400.0f, 1e-3f);
}

TEST_F(CanvasDrawListTest, DrawsCanvasesOfEveryLoadedSceneButNotDisabledOnes) {
    Engine::Canvas* kept = nullptr;
    LoadScene("First", [&](Engine::Scene& scene) {
        kept = &AddCanvas(scene, "Kept");
        AddImage(kept->GetGameObject(), "kept", Middle(), {10, 10});
    });
    // Has to come before the next load, so that the canvas outlives the scene it was made in.
    Engine::DontDestroyOnLoad(kept->GetGameObject());
    LoadScene("Second", [&](Engine::Scene& scene) {
        Engine::Canvas& own = AddCanvas(scene, "Own");
        AddImage(own.GetGameObject(), "own", Middle(), {10, 10});
        Engine::Canvas& nested = own.GetGameObject().CreateChild("Nested").AddComponent<Engine::Canvas>();
        // The nested canvas sorts by its own order, after the canvas that holds it. Its image must
        // appear once, not again among the elements of the outer canvas.
        nested.SetSortingOrder(1);
        AddImage(nested.GetGameObject(), "nested", Middle(), {10, 10});
    });
    EXPECT_THAT(DrawnSprites(), ElementsAre("kept", "own", "nested"));

    kept->SetEnabled(false);
    EXPECT_THAT(DrawnSprites(), ElementsAre("own", "nested"));
}

} // namespace
