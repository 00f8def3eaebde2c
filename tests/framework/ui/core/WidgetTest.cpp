/*
 * Shows and hides widgets with and without an animation and looks widgets up by name in their
 * registry. The animation, the widget's events and the callbacks of the calls all write to one
 * journal, so a test can compare the exact order in which they happened. Animations take 0.25 s of
 * real time, and a test has to run frames for them to finish; where none are run, the call is
 * expected to complete at once. The registry tests use a separate fixture whose interface root and
 * widgets are made in one scene load.
 */
#include "framework/ui/core/Widget.h"

#include "engine/routines/Routine.h"
#include "framework/ui/core/IWidgetAnimation.h"
#include "framework/ui/core/UIManager.h"
#include "framework/ui/core/WidgetManager.h"
#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Vantor::UI::Core::IWidgetAnimation;
using Vantor::UI::Core::UIManager;
using Vantor::UI::Core::Widget;
using Vantor::UI::Core::WidgetManager;
using State = Widget::WidgetState;

// Shows and hides in a fixed real time, noting when each animation begins.
class TimedAnimation final : public Engine::Component, public IWidgetAnimation {
public:
    // Holds the fixture's journal by reference, so animation starts are interleaved with the
    // widget's events in a single list.
    explicit TimedAnimation(std::vector<std::string>& journal) : journal(journal) {}
    std::vector<std::string>& journal;

    Engine::Routine AnimateIn(std::function<void()> onComplete) override {
        return Run("in", std::move(onComplete));
    }
    Engine::Routine AnimateOut(std::function<void()> onComplete) override {
        return Run("out", std::move(onComplete));
    }

private:
    // The label and callback are taken by value, because a coroutine keeps its own copies across
    // the wait while references could dangle. A routine stopped during the wait does not reach
    // onComplete, so the journal shows that an animation began but not that it finished.
    Engine::Routine Run(std::string label, std::function<void()> onComplete) {
        journal.push_back("animate " + label);
        co_await Engine::WaitForSecondsRealtime(0.25f);
        onComplete();
    }
};

class NamedWidget final : public Widget {
public:
    // The name is fixed at construction, so it is known before the widget can be registered under
    // it.
    explicit NamedWidget(std::string name) : name(std::move(name)) {}
    std::string name;
    std::string GetWidgetName() const override { return name; }
};

class WidgetTest : public Fendra::Testing::RuntimeFixture {
protected:
    // A visible widget with an animation beside it, journalling its events.
    Widget& MakeAnimatedWidget() {
        LoadScene("Main", [&](Engine::Scene& scene) {
            Engine::GameObject& object = scene.CreateGameObject("Panel");
            object.AddComponent<TimedAnimation>(journal);
            widget = &object.AddComponent<Widget>();
        });
        // Subscribed after the scene has loaded, so the widget's first activation is not noted and
        // each test begins with an empty journal.
        widget->OnWidgetStateChanged.Subscribe([this](State state) {
            journal.push_back(std::string("state ") + std::string(WidgetStateName(state)));
        });
        widget->OnSetActive.Subscribe(
            [this](bool active) { journal.push_back(active ? "shown" : "hidden"); });
        return *widget;
    }

    // Makes a callback that writes `text` to the journal. The text is copied into it, so the
    // callback may run many frames after the call that received it.
    std::function<void()> Note(std::string text) {
        return [this, text] { journal.push_back(text); };
    }

    // Shared by the animation, the event handlers and the callbacks from Note; the order of its
    // entries is what the tests compare.
    std::vector<std::string> journal;
    Widget* widget = nullptr;
};

TEST_F(WidgetTest, SetupFindsTheAnimationBesideItAndStartsActive) {
    Widget& panel = MakeAnimatedWidget();
    EXPECT_NE(panel.WidgetAnimation, nullptr);
    EXPECT_TRUE(panel.IsActive());
    EXPECT_EQ(panel.CurrentWidgetState(), State::Active);
}

TEST_F(WidgetTest, AnimatedShowAnnouncesBeforeAndAnimatedHideAfterTheAnimation) {
    Widget& panel = MakeAnimatedWidget();
    panel.SetActive(false, true, Note("hide callback"));
    EXPECT_TRUE(panel.GetGameObject().ActiveSelf()) << "the object stays visible while it animates out";
    // 20 frames are about 0.33 s, enough for the 0.25 s animation.
    RunFrames(20);
    EXPECT_FALSE(panel.GetGameObject().ActiveSelf());

    panel.SetActive(true, true, Note("show callback"));
    RunFrames(20);
    // Hiding ends with "hidden", the new state and then the callback. Showing is not its mirror
    // image: "shown" comes before the animation, and the callback runs before the state becomes
    // Active.
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "state AnimateOut", "animate out", "hidden", "state InActive", "hide callback",
                           "shown", "state AnimateIn", "animate in", "show callback", "state Active"}));
    EXPECT_TRUE(panel.GetGameObject().ActiveSelf());
}

TEST_F(WidgetTest, OfTwoQuickAnimatedCallsOnlyTheLastCompletes) {
    Widget& panel = MakeAnimatedWidget();
    panel.Toggle();
    // 3 frames are 0.05 s, so the hide is still running when the second Toggle turns it round.
    RunFrames(3);
    panel.Toggle();
    // Half a second, in which the first animation would also have finished if it were still
    // running. The absence of "hidden" and "state InActive" shows that it was dropped.
    RunFrames(30);
    EXPECT_EQ(journal, (std::vector<std::string>{"state AnimateOut", "animate out", "shown",
                                                 "state AnimateIn", "animate in", "state Active"}));
    EXPECT_TRUE(panel.GetGameObject().ActiveSelf());
    EXPECT_TRUE(panel.IsActive());
}

TEST_F(WidgetTest, ClosingAnAlreadyHiddenWidgetCallsBackAtOnceWithoutAnimation) {
    Widget& panel = MakeAnimatedWidget();
    panel.SetActive(false, false, {});
    // Removes the entries of the first hide, so only the repeated call is compared. It still
    // raises "hidden" but no state change, as the state was InActive already.
    journal.clear();
    panel.SetActive(false, true, Note("callback"));
    EXPECT_EQ(journal, (std::vector<std::string>{"hidden", "callback"}));
    EXPECT_EQ(panel.CurrentWidgetState(), State::InActive);
}

TEST_F(WidgetTest, WithoutAnAnimationAnAnimatedCallActsAtOnce) {
    Widget* plain = nullptr;
    LoadScene("Main",
              [&](Engine::Scene& scene) { plain = &scene.CreateGameObject("Plain").AddComponent<Widget>(); });
    bool called = false;
    // The checks follow without a frame in between, so the callback must have run inside the call.
    plain->SetActive(false, true, [&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_FALSE(plain->GetGameObject().ActiveSelf());
    EXPECT_EQ(plain->CurrentWidgetState(), State::InActive);
    plain->SetActive(true, true, {});
    EXPECT_EQ(plain->CurrentWidgetState(), State::Active);
}

TEST_F(WidgetTest, AnAnimationThatCannotRunBecauseAParentIsHiddenFinishesAtOnce) {
    Widget& panel = MakeAnimatedWidget();
    Engine::GameObject& root = panel.GetGameObject().GetScene().CreateGameObject("Hidden Root");
    panel.GetGameObject().SetParent(&root);
    // Hidden through its parent only: the panel's own state is still Active, so the call has a
    // real change to make but no running object to animate.
    root.SetActive(false);
    bool called = false;
    panel.SetActive(false, true, [&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_EQ(panel.CurrentWidgetState(), State::InActive);
}

TEST_F(WidgetTest, SettingTheSameStateAgainRaisesNothing) {
    Widget& panel = MakeAnimatedWidget();
    panel.SetActive(true, false, {});
    // OnSetActive is raised even when nothing changes; only the state event is held back.
    EXPECT_EQ(journal, std::vector<std::string>{"shown"});
}

class WidgetRegistryTest : public Fendra::Testing::RuntimeFixture {
protected:
    // An interface root whose registry comes first, then two widgets named "Menu" and one "Button".
    void SetUp() override {
        LoadScene("Main", [&](Engine::Scene& scene) {
            Engine::GameObject& root = scene.CreateGameObject("Interface");
            root.CreateChild("Widgets").AddComponent<WidgetManager>();
            root.AddComponent<UIManager>();
            for (const char* name : {"Menu", "Menu", "Button"}) {
                // The order of creation fixes the indexes used below: 0 and 1 are the two menus, 2
                // is the button.
                auto& widget = root.CreateChild(name).AddComponent<NamedWidget>(name);
                widget.registerToWidgetsManager = true;
                widgets.push_back(&widget);
            }
        });
    }

    std::vector<NamedWidget*> widgets;
};

TEST_F(WidgetRegistryTest, TheFirstWidgetOfANameKeepsItAndDuplicatesAreListedOnce) {
    WidgetManager& registry = *WidgetManager::Instance();
    // Registers a widget that is in the list already; the count stays at the three made in SetUp.
    registry.RegisterWidget(widgets[0]);
    EXPECT_EQ(registry.AllWidgets().size(), 3u);
    NamedWidget* found = nullptr;
    ASSERT_TRUE(registry.TryGetWidgetByName("Menu", found));
    EXPECT_EQ(found, widgets[0]);

    registry.UnRegisterWidget(widgets[1]);
    EXPECT_FALSE(registry.TryGetWidgetByName("Menu", found))
        << "unregistering the second drops the first's entry";
    // `found` still pointed at the first menu, so null here shows that a failed lookup clears its
    // result.
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(registry.AllWidgets().size(), 2u);
}

TEST_F(WidgetRegistryTest, ALookupOfTheWrongTypeFindsNothing) {
    // A widget type that no object in the scene has, so the name matches and only the type can
    // make the lookup fail.
    struct OtherWidget : Widget {};
    OtherWidget* other = nullptr;
    EXPECT_FALSE(WidgetManager::Instance()->TryGetWidgetByName("Button", other));
    EXPECT_EQ(other, nullptr);
    // The same name is found when asked for as the base class, which proves that the entry exists.
    Widget* any = nullptr;
    EXPECT_TRUE(WidgetManager::Instance()->TryGetWidgetByName("Button", any));
}

TEST_F(WidgetRegistryTest, ADestroyedWidgetReadsAsMissing) {
    Engine::Destroy(widgets[2]->GetGameObject());
    // Gives the engine a frame to carry out the destruction before the name is looked up again.
    RunFrames(1);
    Widget* found = nullptr;
    EXPECT_FALSE(WidgetManager::Instance()->TryGetWidgetByName("Button", found));
}

TEST_F(WidgetRegistryTest, TheRootSetsUpItsServicesAndBecomesTheInstance) {
    ASSERT_NE(UIManager::Instance(), nullptr);
    // The widget registry is the one service counted; the three named widgets below the same root
    // are not.
    EXPECT_EQ(UIManager::Instance()->Setups().size(), 1u);
    EXPECT_EQ(WidgetManager::Instance()->UIManager(), UIManager::Instance());
}

} // namespace
