/*
 * Drives a slider through its setters and through pointer input, and checks the value, the change
 * events and the layout of its fill and handle. The fixture builds a fresh track for each test and
 * records every announced value in one list, so a test can compare the whole sequence of changes,
 * including those that should not have been announced.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/InterfaceFixture.h"

#include <gmock/gmock.h>
#include <vector>

using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::IsEmpty;

namespace {

using Engine::GameObject;
using Engine::RectTransform;

class SliderTest : public Fendra::Testing::InterfaceFixture {
protected:
    // A 400-unit track from x 70 to 470, its fill and its handle each in an area that spans it.
    void SetUp() override {
        LoadScene("Interface", [&](Engine::Scene& scene) {
            GameObject& canvas = AddCanvas(scene).GetGameObject();
            GameObject& track = AddImage(canvas, "track", {270, 100}, {400, 40});
            slider = &track.AddComponent<Engine::Slider>();
            group = &track.AddComponent<Engine::CanvasGroup>();
            fill = &Stretched(Stretched(track, "fill area").GetGameObject(), "fill");
            fill->GetGameObject().AddComponent<Engine::Image>();
            handle = &Stretched(Stretched(track, "handle area").GetGameObject(), "handle");
            // Once the slider brings the handle's two x anchors together, this is its whole width:
            // 20 units, centred on the value.
            handle->SetSizeDelta({20, 0});
            handle->GetGameObject().AddComponent<Engine::Image>();
            slider->SetFillRect(fill);
            slider->SetHandleRect(handle);
        });
        // Subscribed after the scene is built, so the list starts with the changes made by the
        // test itself.
        slider->OnValueChanged.Subscribe([this](float value) { heard.push_back(value); });
    }

    // Adds a child that covers its parent exactly: anchors at the opposite corners and nothing
    // added to the size.
    static RectTransform& Stretched(GameObject& parent, const std::string& name) {
        auto& rect = parent.CreateChild(name).UseTransform<RectTransform>();
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        return rect;
    }

    Engine::Slider* slider = nullptr;
    Engine::CanvasGroup* group = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    std::vector<float> heard;
};

// The second 4 changes nothing and 25 is cut to 10. The silent 2 is not heard, but lowering the
// maximum to 1 moves it and is, as is raising the minimum to 0.8 above 0.5.
TEST_F(SliderTest, ValuesStayInRangeAndOnlyRealChangesAreHeard) {
    slider->SetMaxValue(10);
    slider->SetValue(4);
    slider->SetValue(4);
    slider->SetValue(25);
    slider->SetValueWithoutNotify(2);
    EXPECT_EQ(slider->Value(), 2);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.2f);
    slider->SetMaxValue(1);
    slider->SetNormalizedValue(0.5f);
    slider->SetMinValue(0.8f);
    EXPECT_THAT(heard, ElementsAre(4, 10, 1, 0.5f, 0.8f));

    // The minimum is already 0.8, so the range has no width to divide by.
    slider->SetMaxValue(0.8f);
    EXPECT_EQ(slider->NormalizedValue(), 0.0f) << "an empty range";
}

TEST_F(SliderTest, SizesTheFillAndPlacesTheHandleAtTheValue) {
    slider->SetValue(0.25f);
    EXPECT_EQ(fill->AnchorMin(), glm::vec2(0, 0));
    EXPECT_EQ(fill->AnchorMax(), glm::vec2(0.25f, 1));
    EXPECT_EQ(handle->AnchorMin(), glm::vec2(0.25f, 0));
    EXPECT_EQ(handle->AnchorMax(), glm::vec2(0.25f, 1));
    // A quarter of the 400 unit track past its left end: 70 + 100.
    EXPECT_NEAR(fill->ScreenRect().max.x, 170.0f, 1e-3f);
    EXPECT_NEAR(handle->ScreenRect().Center().x, 170.0f, 1e-3f);

    auto& filled = *fill->GetGameObject().GetComponent<Engine::Image>();
    filled.SetFillMethod(Engine::ImageFillMethod::Horizontal);
    slider->SetValue(0.75f);
    EXPECT_FLOAT_EQ(filled.FillAmount(), 0.75f);
    EXPECT_EQ(fill->AnchorMax(), glm::vec2(1, 1)) << "a filled image spans the area and fills instead";
}

TEST_F(SliderTest, PressingAndDraggingSetTheValueFromTheFirstPixel) {
    // Each x gives (x - 70) / 400. The step from 170 to 174 is only 4 pixels yet counts as 0.26,
    // and the release at 600, past the right end, is cut to 1.
    Down({170, 100});
    MoveTo({174, 100});
    MoveTo({370, 100});
    Up({600, 100});
    EXPECT_THAT(heard,
                ElementsAre(FloatNear(0.25f, 1e-5f), FloatNear(0.26f, 1e-5f), FloatNear(0.75f, 1e-5f), 1.0f));

    heard.clear();
    // The group sits on the track itself, so switching it off must stop both the press and the
    // drag.
    group->SetInteractable(false);
    Down({170, 100});
    MoveTo({370, 100});
    Up({370, 100});
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(slider->Value(), 1.0f);
}

} // namespace
