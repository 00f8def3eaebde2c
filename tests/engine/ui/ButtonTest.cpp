/*
 * Checks when a button reacts to taps and how it tints its image. SetUp nests the button under two
 * canvas groups, so the tests can lock it directly or from above. Taps go through whole runtime
 * frames and are counted through OnClick, while colours are read from a freshly built draw list.
 */
#include "engine/ui/Button.h"

#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/InterfaceFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Engine::GameObject;

class ButtonTest : public Fendra::Testing::InterfaceFixture {
protected:
    void SetUp() override {
        LoadScene("Interface", [&](Engine::Scene& scene) {
            GameObject& canvas = AddCanvas(scene).GetGameObject();
            // The menu and the row both fill the 540 by 960 canvas, so a position inside the row
            // is also a screen position. Neither has an image, which leaves the button's image as
            // the only thing drawn.
            GameObject& menu = AddElement(canvas, "menu", {270, 480}, {540, 960});
            menuGroup = &menu.AddComponent<Engine::CanvasGroup>();
            GameObject& row = AddElement(menu, "row", {270, 480}, {540, 960});
            rowGroup = &row.AddComponent<Engine::CanvasGroup>();
            GameObject& object = AddImage(row, "play", {270, 480}, {200, 100});
            image = object.GetComponent<Engine::Image>();
            button = &object.AddComponent<Engine::Button>();
            button->SetTargetGraphic(image);
            button->OnClick.Subscribe([this] { ++clicks; });
        });
    }

    // Relies on the button's image being the only draw item. If nothing is drawn, at() throws and
    // the test fails instead of reading past the end.
    glm::vec4 DrawnColour() {
        std::vector<Engine::CanvasDrawItem> items;
        Engine::BuildCanvasDrawList(runtime.Scenes(), runtime.ScreenSize(), items);
        return items.at(0).color;
    }

    static constexpr glm::vec2 OnButton{270, 480};
    Engine::CanvasGroup* menuGroup = nullptr;
    Engine::CanvasGroup* rowGroup = nullptr;
    Engine::Image* image = nullptr;
    Engine::Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, ClicksOnlyWhileItAndItsGroupsAreInteractable) {
    struct Case {
        const char* what;
        bool buttonOn, menuOn, rowIgnoresParents;
        int clicks;
    };
    const Case cases[] = {
        {"all interactable", true, true, false, 1},
        {"button switched off", false, true, false, 0},
        {"a group above locked", true, false, false, 0},
        {"the locked group ignored below it", true, false, true, 1},
    };
    for (const Case& c : cases) {
        // The cases share one scene, so each sets all three switches again and nothing carries
        // over from the case before.
        button->SetInteractable(c.buttonOn);
        menuGroup->SetInteractable(c.menuOn);
        rowGroup->SetIgnoreParentGroups(c.rowIgnoresParents);
        clicks = 0;
        Tap(OnButton);
        EXPECT_EQ(clicks, c.clicks) << c.what;
        // The expected click count doubles as the expected state: 1 means interactable, 0 means
        // locked.
        EXPECT_EQ(button->IsInteractable(), c.clicks == 1) << c.what;
    }
}

TEST_F(ButtonTest, TintsItsGraphicWhilePressedAndWhileLocked) {
    const Engine::ButtonColors colors;
    // A base colour other than white shows that the tint multiplies the image's colour instead of
    // replacing it.
    image->SetColor({1.0f, 0.5f, 0.5f, 1.0f});
    Down(OnButton);
    EXPECT_EQ(DrawnColour(), image->Color() * colors.pressed);
    MoveTo({10, 10});
    EXPECT_EQ(DrawnColour(), image->Color()) << "dragged off, no longer pressed";
    MoveTo(OnButton);
    Up(OnButton);
    EXPECT_EQ(DrawnColour(), image->Color());
    EXPECT_EQ(clicks, 1);

    menuGroup->SetInteractable(false);
    // No frame runs between the switch and the draw, so the tint has to follow the group's state
    // at once.
    EXPECT_EQ(DrawnColour(), image->Color() * colors.disabled);
    menuGroup->SetInteractable(true);
    EXPECT_EQ(DrawnColour(), image->Color());
}

} // namespace
