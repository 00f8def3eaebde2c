/*
 * Checks how pointer input becomes events on interface elements: hit testing, hovering, clicks,
 * bubbling and drags, for a mouse and for several fingers. Most tests attach journals that write
 * into one shared list, so a single comparison covers which events arrived and their order across
 * objects. Pointer helpers each run a frame, and the event system keeps presses and hovers between
 * those frames. Hit tests can also be asked for directly, without a frame.
 */
#include "engine/ui/EventSystem.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/InterfaceFixture.h"

#include <gmock/gmock.h>
#include <string>
#include <vector>

using ::testing::ElementsAre;

namespace {

using Engine::GameObject;
using Fendra::Testing::PointerJournal;

class EventSystemTest : public Fendra::Testing::InterfaceFixture {
protected:
    Engine::EventSystem& Events() { return runtime.UIEvents(); }
    // Gives an empty string when the pointer hovers over nothing, so a failed comparison prints
    // names instead of pointers.
    std::string HoverName(int pointerId) {
        GameObject* hovered = Events().CurrentHover(pointerId);
        return hovered ? hovered->Name() : "";
    }

    // Journals the events of `object` under `label`.
    PointerJournal& Listen(GameObject& object, const std::string& label) {
        return object.AddComponent<PointerJournal>(journal, label);
    }

    // Shared by all the listeners of a test, which is what makes the order between different
    // objects visible.
    std::vector<std::string> journal;
};

TEST_F(EventSystemTest, ThePointerHitsTheTopmostRaycastTarget) {
    GameObject* lower = nullptr;
    GameObject* upper = nullptr;
    GameObject* marker = nullptr;
    Engine::Canvas* overlay = nullptr;
    LoadScene("Interface", [&](Engine::Scene& scene) {
        GameObject& canvas = AddCanvas(scene).GetGameObject();
        // Lower spans x from 50 to 150 and upper from 100 to 200. So x = 120 lies on both, 60 on
        // lower alone and 300 on neither.
        lower = &AddImage(canvas, "lower", {100, 100}, {100, 100});
        upper = &AddImage(canvas, "upper", {150, 100}, {100, 100});
        overlay = &AddCanvas(scene, "Overlay");
        marker = &AddImage(overlay->GetGameObject(), "marker", {100, 100}, {20, 20});
        // The marker covers (100, 100) on a canvas of its own, but cannot be hit until this is
        // switched on again further down.
        marker->GetComponent<Engine::Image>()->SetRaycastTarget(false);
    });
    EXPECT_EQ(Events().Raycast({120, 100}), upper) << "the later sibling lies on top";
    EXPECT_EQ(Events().Raycast({60, 100}), lower);
    EXPECT_EQ(Events().Raycast({300, 100}), nullptr);

    upper->SetSiblingIndex(0);
    EXPECT_EQ(Events().Raycast({120, 100}), lower);

    marker->GetComponent<Engine::Image>()->SetRaycastTarget(true);
    EXPECT_EQ(Events().Raycast({100, 100}), marker) << "a canvas enabled later lies on top";
    overlay->SetSortingOrder(-1);
    EXPECT_EQ(Events().Raycast({100, 100}), lower) << "a canvas sorted lower lies beneath";
}

TEST_F(EventSystemTest, AGroupThatLetsRaysThroughPassesTheClickToTheElementBeneath) {
    Engine::CanvasGroup* group = nullptr;
    LoadScene("Interface", [&](Engine::Scene& scene) {
        GameObject& canvas = AddCanvas(scene).GetGameObject();
        Listen(AddImage(canvas, "beneath", {100, 100}, {100, 100}), "beneath");
        GameObject& cover = AddImage(canvas, "cover", {100, 100}, {200, 200});
        group = &cover.AddComponent<Engine::CanvasGroup>();
        // Placed from the cover's bottom-left corner, which is the screen's origin here, so inside
        // is centred on the same point as beneath.
        Listen(AddImage(cover, "inside", {100, 100}, {50, 50}), "inside");
    });
    // The setting on the cover reaches its children too: neither the cover nor inside stops the
    // ray.
    group->SetBlocksRaycasts(false);
    Tap({100, 100});
    EXPECT_THAT(journal,
                ElementsAre("beneath.enter", "beneath.down", "beneath.up", "beneath.click", "beneath.exit"));

    journal.clear();
    group->SetBlocksRaycasts(true);
    Tap({100, 100});
    EXPECT_THAT(journal,
                ElementsAre("inside.enter", "inside.down", "inside.up", "inside.click", "inside.exit"));
}

TEST_F(EventSystemTest, EnterAndExitFollowTheHoveringPointerThroughTheHierarchy) {
    LoadScene("Interface", [&](Engine::Scene& scene) {
        GameObject& canvas = AddCanvas(scene).GetGameObject();
        GameObject& panel = AddImage(canvas, "panel", {200, 200}, {200, 200});
        Listen(panel, "panel");
        // The panel's corner is at (100, 100), which puts the icon at (150, 150) on the screen.
        Listen(AddImage(panel, "icon", {50, 50}, {20, 20}), "icon");
        Listen(AddImage(canvas, "other", {400, 200}, {100, 100}), "other");
    });
    MoveTo({200, 200});
    EXPECT_EQ(HoverName(0), "panel");
    // Moving onto a child does not leave the parent, so the icon enters without an exit from the
    // panel, and going back adds no second enter.
    MoveTo({150, 150});
    MoveTo({210, 210});
    MoveTo({400, 200});
    // Frames without pointer events must add nothing to the journal.
    RunFrames(2);
    EXPECT_EQ(HoverName(0), "other") << "a mouse at rest keeps hovering";
    MoveTo({500, 500});
    EXPECT_THAT(journal, ElementsAre("panel.enter", "icon.enter", "icon.exit", "panel.exit", "other.enter",
                                     "other.exit"));
    EXPECT_EQ(Events().CurrentHover(0), nullptr);
    EXPECT_FALSE(Events().IsPointerOverUI(0));
}

TEST_F(EventSystemTest, AClickNeedsTheDownAndTheUpOnTheSameElement) {
    int leftClicks = 0;
    int rightClicks = 0;
    LoadScene("Interface", [&](Engine::Scene& scene) {
        GameObject& canvas = AddCanvas(scene).GetGameObject();
        AddImage(canvas, "left", {100, 100}, {100, 100})
            .AddComponent<Engine::Button>()
            .OnClick.Subscribe([&] { ++leftClicks; });
        AddImage(canvas, "right", {300, 100}, {100, 100})
            .AddComponent<Engine::Button>()
            .OnClick.Subscribe([&] { ++rightClicks; });
    });
    // First a press on left released over right, then the reverse with a move in between. Neither
    // button gets both halves of a click.
    Down({100, 100});
    Up({300, 100});
    Down({300, 100});
    MoveTo({100, 100});
    Up({100, 100});
    EXPECT_EQ(leftClicks + rightClicks, 0);

    Down({100, 100});
    // This goes far past the drag threshold, but nothing here handles drags, so the press stays a
    // possible click.
    MoveTo({300, 100});
    MoveTo({110, 90});
    Up({110, 90});
    EXPECT_EQ(leftClicks, 1) << "leaving and coming back before the release still clicks";
}

TEST_F(EventSystemTest, PressesAndReleasesThatShareAFrameKeepTheirOrder) {
    LoadScene("Interface", [&](Engine::Scene& scene) {
        Listen(AddImage(AddCanvas(scene).GetGameObject(), "key", {100, 100}, {100, 100}), "key");
    });
    using Engine::InputEventType;
    const glm::vec2 onKey{100, 100};
    Step({Pointer(InputEventType::PointerDown, onKey), Pointer(InputEventType::PointerUp, onKey)});
    // The exit follows the click because a released pointer stops hovering.
    EXPECT_THAT(journal, ElementsAre("key.enter", "key.down", "key.up", "key.click", "key.exit"));

    journal.clear();
    Down(onKey);
    // The finger lifts and presses again within one frame, so it is down when the frame ends. That
    // gives two complete clicks but only one enter and one exit.
    Step({Pointer(InputEventType::PointerUp, onKey), Pointer(InputEventType::PointerDown, onKey)});
    Up(onKey);
    EXPECT_THAT(journal, ElementsAre("key.enter", "key.down", "key.up", "key.click", "key.down", "key.up",
                                     "key.click", "key.exit"));
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestHandlerAbove) {
    LoadScene("Interface", [&](Engine::Scene& scene) {
        GameObject& canvas = AddCanvas(scene).GetGameObject();
        Listen(canvas, "canvas");
        GameObject& card = AddElement(canvas, "card", {200, 200}, {200, 200});
        Listen(card, "card");
        // The art is what the ray hits, but it has no handler. The card has handlers but no image,
        // so it gets events only by bubbling.
        AddImage(card, "art", {100, 100}, {100, 100});
    });
    Tap({200, 200});
    // Enter and exit reach every listener up the hierarchy, innermost first. Down, up and click
    // stop at the card, the nearest handler.
    EXPECT_THAT(journal, ElementsAre("card.enter", "canvas.enter", "card.down", "card.up", "card.click",
                                     "card.exit", "canvas.exit"));
}

// Handles clicks but not presses, unlike the journal, which handles both.
struct ClickCounter : Engine::Component, Engine::IPointerClickHandler {
    void OnPointerClick(const Engine::PointerEventData&) override { ++clicks; }
    int clicks = 0;
};

TEST_F(EventSystemTest, AnElementThatOnlyListensForClicksStillTakesThePressThatLeadsToOne) {
    ClickCounter* counter = nullptr;
    LoadScene("Interface", [&](Engine::Scene& scene) {
        GameObject& canvas = AddCanvas(scene).GetGameObject();
        counter = &AddImage(canvas, "badge", {100, 100}, {100, 100}).AddComponent<ClickCounter>();
    });
    Tap({100, 100});
    EXPECT_EQ(counter->clicks, 1);
}

TEST_F(EventSystemTest, DragsBeginPastTheThresholdAndEndWithTheRelease) {
    PointerJournal* handle = nullptr;
    LoadScene("Interface", [&](Engine::Scene& scene) {
        GameObject& canvas = AddCanvas(scene).GetGameObject();
        handle = &Listen(AddImage(canvas, "handle", {100, 100}, {100, 100}), "handle");
    });
    Down({100, 100});
    // The moves go 5 and then 15 pixels from the press. Only the second passes the threshold, and
    // it brings both the begin and the first drag in one frame.
    MoveTo({105, 100});
    EXPECT_THAT(journal, ElementsAre("handle.enter", "handle.down")) << "5 pixels is still a tap";
    MoveTo({115, 100});
    MoveTo({300, 120});
    // The delta counts from the previous move, (300 - 115, 120 - 100), not from the press.
    EXPECT_EQ(handle->lastDrag.delta, glm::vec2(185, 20));
    EXPECT_EQ(handle->lastDrag.pressPosition, glm::vec2(100, 100));
    EXPECT_TRUE(handle->lastDrag.dragging);
    EXPECT_EQ(handle->lastDrag.dragged, &handle->GetGameObject());
    Up({300, 120});
    // The handle ends at x = 150, so the pointer leaves it during the drag, yet the drag events
    // keep coming. The release happens outside, so there is no click.
    EXPECT_THAT(journal, ElementsAre("handle.enter", "handle.down", "handle.begin-drag", "handle.drag",
                                     "handle.exit", "handle.drag", "handle.up", "handle.end-drag"));
}

TEST_F(EventSystemTest, DraggingWhatLiesBehindAButtonCancelsItsClick) {
    int clicks = 0;
    LoadScene("Interface", [&](Engine::Scene& scene) {
        GameObject& canvas = AddCanvas(scene).GetGameObject();
        GameObject& list = AddImage(canvas, "list", {200, 200}, {400, 400});
        Listen(list, "list");
        AddImage(list, "item", {200, 200}, {100, 100}).AddComponent<Engine::Button>().OnClick.Subscribe([&] {
            ++clicks;
        });
    });
    Down({200, 200});
    // 40 pixels up is still on the item, which reaches y = 250. The click is therefore lost to the
    // list's drag, not to leaving the button.
    MoveTo({200, 240});
    MoveTo({200, 200});
    Up({200, 200});
    EXPECT_EQ(clicks, 0);
    // The press went to the button, so the list gets no down or up, but the drag bubbles past the
    // button to it.
    EXPECT_THAT(journal, ElementsAre("list.enter", "list.begin-drag", "list.drag", "list.drag",
                                     "list.end-drag", "list.exit"));
}

TEST_F(EventSystemTest, FingersPressTheirOwnElementsAtTheSameTime) {
    std::vector<std::string> clicks;
    LoadScene("Interface", [&](Engine::Scene& scene) {
        GameObject& canvas = AddCanvas(scene).GetGameObject();
        for (const char* name : {"attack", "block"}) {
            const float x = std::string(name) == "attack" ? 100.0f : 400.0f;
            // The name is captured by value because the loop variable is gone by the time a click
            // arrives.
            AddImage(canvas, name, {x, 100}, {100, 100})
                .AddComponent<Engine::Button>()
                .OnClick.Subscribe([&clicks, name] { clicks.push_back(name); });
        }
    });
    // Three fingers land in one frame, the last on empty screen. Later steps mention only the
    // finger that lifts, and the others stay down without new events.
    Step({Pointer(Engine::InputEventType::PointerDown, {100, 100}, 0),
          Pointer(Engine::InputEventType::PointerDown, {400, 100}, 1),
          Pointer(Engine::InputEventType::PointerDown, {270, 700}, 2)});
    EXPECT_EQ(HoverName(1), "block");
    EXPECT_TRUE(Events().IsPointerOverUI(0));
    EXPECT_FALSE(Events().IsPointerOverUI(2)) << "a finger on the game, not the interface";
    Up({400, 100}, 1);
    EXPECT_THAT(clicks, ElementsAre("block"));
    EXPECT_TRUE(Events().IsPointerOverUI(1)) << "in the frame it lifts";
    Up({100, 100}, 0);
    EXPECT_THAT(clicks, ElementsAre("block", "attack"));
    // Another frame has passed since finger 1 lifted, so it no longer counts.
    EXPECT_FALSE(Events().IsPointerOverUI(1));
}

// Reads the event system in Update, as the touch service does.
struct OverInterfaceProbe : Engine::Component {
    void Update() override { seen.push_back(Engine::Runtime::Current().UIEvents().IsPointerOverUI(0)); }
    std::vector<bool> seen;
};

TEST_F(EventSystemTest, UpdateKnowsInTheSameFrameWhetherAFingerTouchedTheInterface) {
    OverInterfaceProbe* probe = nullptr;
    LoadScene("Interface", [&](Engine::Scene& scene) {
        AddImage(AddCanvas(scene).GetGameObject(), "pad", {100, 100}, {100, 100});
        probe = &scene.CreateGameObject("Probe").AddComponent<OverInterfaceProbe>();
    });
    // Drops whatever updates were recorded before the taps, since the comparison below counts
    // frames exactly.
    probe->seen.clear();
    Tap({100, 100});
    Tap({300, 300});
    RunFrames(1);
    // Two frames for the tap on the pad, two for the tap beside it and one at rest. The first true
    // shows that pointer events are handled before Update in the same frame, and the second that
    // the lifting frame still counts.
    EXPECT_THAT(probe->seen, ElementsAre(true, true, false, false, false));
}

TEST_F(EventSystemTest, AButtonDestroyedOrHiddenByItsOwnHandlerEndsItsEventsSafely) {
    GameObject* doomed = nullptr;
    GameObject* hidden = nullptr;
    LoadScene("Interface", [&](Engine::Scene& scene) {
        GameObject& canvas = AddCanvas(scene).GetGameObject();
        Listen(canvas, "canvas");
        doomed = &AddImage(canvas, "doomed", {100, 100}, {100, 100});
        Listen(*doomed, "doomed");
        doomed->AddComponent<Engine::Button>().OnClick.Subscribe([&] { Engine::Destroy(*doomed); });
        hidden = &AddImage(canvas, "hidden", {300, 100}, {100, 100});
        Listen(*hidden, "hidden");
        struct HideOnDown : Engine::Component, Engine::IPointerDownHandler {
            void OnPointerDown(const Engine::PointerEventData&) override { GetGameObject().SetActive(false); }
        };
        hidden->AddComponent<HideOnDown>();
    });
    Tap({100, 100});
    // The destroyed button gets no exit, but the canvas it bubbled to still does, so enter and
    // exit stay paired there.
    EXPECT_THAT(journal, ElementsAre("doomed.enter", "canvas.enter", "doomed.down", "doomed.up",
                                     "doomed.click", "canvas.exit"));
    EXPECT_EQ(Events().Raycast({100, 100}), nullptr);

    journal.clear();
    Down({300, 100});
    EXPECT_EQ(Events().CurrentHover(0), hidden) << "what was under the finger as it pressed";
    // Still within the rectangle of the hidden button, which spans x from 250 to 350, but an
    // inactive object can no longer be hit. It therefore gets no up, click or exit, and only the
    // canvas hears the pointer leave.
    MoveTo({320, 100});
    Up({320, 100});
    EXPECT_THAT(journal, ElementsAre("hidden.enter", "canvas.enter", "hidden.down", "canvas.exit"));
}

} // namespace
