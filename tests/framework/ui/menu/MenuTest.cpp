/*
 * Opens and closes menus by name through their registry and checks visibility, fades, drawing
 * order, delays, buttons and traces. Build creates the registry and its menus in one scene load
 * and must run before the fixture's pointers are used. A menu animates either with a plain fade of
 * its canvas group or with an animation graph, and the last tests show that it falls back to the
 * fade when the graph cannot be played. Delays and fades run in real time, so some tests stop the
 * game clock and still expect them to finish.
 */
#include "framework/ui/menu/Menu.h"

#include "animgraph/animations/ColorTweens.h"
#include "animgraph/core/AnimationPlayer.h"
#include "animgraph/files/GraphFile.h"
#include "animgraph/nodes/AnimationGroupNode.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/core/UIManager.h"
#include "framework/ui/core/WidgetManager.h"
#include "framework/ui/menu/MenuButton.h"
#include "framework/ui/menu/MenuManager.h"
#include "framework/ui/menu/WinMenu.h"
#include "tests/engine/ui/InterfaceFixture.h"
#include "tests/support/TraceCapture.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Vantor::UI::MenuSystem::Menu;
using Vantor::UI::MenuSystem::MenuButton;
using Vantor::UI::MenuSystem::MenuManager;
using State = Vantor::UI::Core::Widget::WidgetState;

class MenuTest : public Fendra::Testing::InterfaceFixture {
protected:
    // A registry with the menus "Start" (the start menu), "Pause", a second "Pause" and "Win" beneath it,
    // and extra building done by `more` on the registry's object.
    void Build(std::function<void(Engine::GameObject&)> more = {}) {
        // `more` runs after the four menus exist and startMenu is set, so it may use the fixture's
        // pointers. The UIManager is added last, when everything beneath the root is in place.
        LoadScene("Main", [&](Engine::Scene& scene) {
            Engine::Canvas& canvas = AddCanvas(scene);
            Engine::GameObject& root = canvas.GetGameObject();
            root.CreateChild("Widgets").AddComponent<Vantor::UI::Core::WidgetManager>();
            Engine::GameObject& menus = AddElement(root, "Menus", {270.0f, 480.0f}, {540.0f, 960.0f});
            registry = &menus.AddComponent<MenuManager>();
            start = &AddMenu<Menu>(menus, "Start");
            pause = &AddMenu<Menu>(menus, "Pause");
            // Shares its name with the menu before it on purpose, to show which of the two a
            // lookup returns.
            secondPause = &AddMenu<Menu>(menus, "Pause");
            win = &AddMenu<Vantor::UI::MenuSystem::WinMenu>(menus, "Win");
            registry->startMenu = start;
            if (more) more(menus);
            root.AddComponent<Vantor::UI::Core::UIManager>();
        });
    }

    template <class T>
    static T& AddMenu(Engine::GameObject& parent, const std::string& name) {
        // Each menu covers the whole 540 by 960 canvas and has a canvas group, which its fade
        // works on. With a duration of 0.5 s a fade takes 30 frames, so the tests run 40 to be
        // past its end.
        Engine::GameObject& object = AddImage(parent, name, {270.0f, 480.0f}, {540.0f, 960.0f});
        object.AddComponent<Engine::CanvasGroup>();
        T& menu = object.AddComponent<T>();
        menu.menuName = name;
        menu.animationDuration = 0.5f;
        // Placed by centre here, not by stretching over the registry, so it must stay where it is.
        menu.resetPos = false;
        return menu;
    }

    // Reads the group the menu itself holds, so it suits a menu that has been shown; one still
    // hidden since the load may not have looked up its group yet.
    static float Alpha(const Menu& menu) { return menu.canvasGroup->Alpha(); }

    // Listens from construction, so the closing of menus during set-up is captured too.
    Fendra::Testing::TraceCapture trace;
    // These five are filled by Build and point to components the scene owns.
    MenuManager* registry = nullptr;
    Menu* start = nullptr;
    Menu* pause = nullptr;
    Menu* secondPause = nullptr;
    Menu* win = nullptr;
};

TEST_F(MenuTest, SetUpShowsOnlyTheStartMenuAndTheFirstMenuOfANameAnswersToIt) {
    Build();
    EXPECT_TRUE(start->GetGameObject().ActiveSelf());
    EXPECT_EQ(start->CurrentWidgetState(), State::Active);
    for (Menu* hidden : {pause, secondPause, win}) {
        EXPECT_FALSE(hidden->GetGameObject().ActiveSelf());
        EXPECT_EQ(hidden->CurrentWidgetState(), State::InActive);
    }
    Menu* found = nullptr;
    ASSERT_TRUE(registry->TryGetMenu("Pause", found));
    EXPECT_EQ(found, pause);
    // Without animation and delay the menu opens inside the call, so no frames are run before the
    // checks.
    registry->TryOpen("Pause", false, 0.0f, {});
    EXPECT_TRUE(pause->GetGameObject().ActiveSelf());
    EXPECT_FALSE(secondPause->GetGameObject().ActiveSelf());
}

TEST_F(MenuTest, AnUnknownNameDoesNothingAndNeverCallsBack) {
    Build();
    int calls = 0;
    registry->TryOpen("Shop", true, 0.0f, [&] { ++calls; });
    registry->TryClose("Shop", true, 0.5f, [&] { ++calls; });
    // 1.5 s is longer than the 0.5 s delay and a 0.5 s fade together, so a late callback would
    // have been counted.
    RunFrames(90);
    EXPECT_EQ(calls, 0);
    // Starts out pointing at a real menu, so the null below must have been written by the failed
    // lookup.
    Menu* found = start;
    EXPECT_FALSE(registry->TryGetMenu("Shop", found));
    EXPECT_EQ(found, nullptr);
}

TEST_F(MenuTest, ADelayedOpenWaitsInRealTimeSoItComesDuringAPause) {
    Build();
    // Stops scaled time completely; a delay or fade measured in it would not end.
    Engine::Time::SetTimeScale(0.0f);
    bool opened = false;
    registry->TryOpen("Pause", true, 0.5f, [&] { opened = true; });
    // 27 frames are 0.45 s, just short of the delay; the 6 that follow make 0.55 s, just past it.
    RunFrames(27);
    EXPECT_FALSE(pause->GetGameObject().ActiveSelf()) << "opened before its delay";
    RunFrames(6);
    EXPECT_TRUE(pause->GetGameObject().ActiveSelf());
    EXPECT_EQ(pause->CurrentWidgetState(), State::AnimateIn);
    // The fade began at about 0.5 s and needs another 0.5 s; 40 frames give it about 0.67 s.
    RunFrames(40);
    EXPECT_TRUE(opened) << "the fade runs in real time too";
    EXPECT_EQ(pause->CurrentWidgetState(), State::Active);
    EXPECT_FLOAT_EQ(Alpha(*pause), 1.0f);
}

TEST_F(MenuTest, ReopeningAnOpenMenuFadesItInAgainFromZero) {
    Build();
    registry->TryOpen("Pause", true, 0.0f, {});
    RunFrames(40);
    ASSERT_FLOAT_EQ(Alpha(*pause), 1.0f);
    int calls = 0;
    registry->TryOpen("Pause", true, 0.0f, [&] { ++calls; });
    // Checked before any frame runs: the call itself puts the alpha back to zero.
    EXPECT_FLOAT_EQ(Alpha(*pause), 0.0f);
    // 0.25 s is half the fade. The wide bounds only ask that it is under way, so they do not
    // depend on the exact curve.
    RunFrames(15);
    EXPECT_GT(Alpha(*pause), 0.2f);
    EXPECT_LT(Alpha(*pause), 0.8f);
    RunFrames(25);
    EXPECT_EQ(calls, 1);
}

TEST_F(MenuTest, TheLatestOpenedMenuIsDrawnOnTop) {
    Build();
    registry->TryOpen("Win", false, 0.0f, {});
    registry->TryOpen("Pause", false, 0.0f, {});
    // Later siblings are drawn over earlier ones, so the top menu has the highest index: 3 with
    // four menus.
    const int last = static_cast<int>(registry->GetGameObject().ChildCount()) - 1;
    EXPECT_EQ(pause->GetGameObject().SiblingIndex(), last);
    registry->TryOpen("Win", false, 0.0f, {});
    EXPECT_EQ(win->GetGameObject().SiblingIndex(), last);
    // Reopening Win moves it to the end and pushes Pause down by one, from 3 to 2; the order among
    // the others is kept.
    EXPECT_EQ(pause->GetGameObject().SiblingIndex(), last - 1);
}

TEST_F(MenuTest, ACloseMeButtonClosesItsOwnMenuWithItsExitFade) {
    MenuButton* close = nullptr;
    MenuButton* custom = nullptr;
    Build([&](Engine::GameObject& menus) {
        Engine::GameObject& settings = AddMenu<Menu>(menus, "Settings").GetGameObject();
        Engine::GameObject& closeObject = AddImage(settings, "Close", {270.0f, 200.0f}, {200.0f, 100.0f});
        closeObject.AddComponent<Engine::Button>();
        close = &closeObject.AddComponent<MenuButton>();
        // No menu name is given: the button closes the menu it sits in.
        close->menuButtonType = MenuButton::MenuButtonType::CloseMe;
        // The parent of Start is the Menus object and the parent of that is the canvas. Placed
        // there, the button belongs to no menu and stays when Start closes.
        Engine::GameObject& openObject =
            AddImage(*start->GetGameObject().Parent()->Parent(), "Open", {270.0f, 800.0f}, {200.0f, 100.0f});
        openObject.AddComponent<Engine::Button>();
        custom = &openObject.AddComponent<MenuButton>();
        custom->toOpen = {"Settings", ""};
        custom->toClose = {"Start", ""};
    });
    EXPECT_EQ(custom->GetButtonName(), "Button - Open => Settings - Close => Start");
    EXPECT_EQ(close->GetButtonName(), "Menu Button - CloseMe");
    Menu* settings = nullptr;
    ASSERT_TRUE(registry->TryGetMenu("Settings", settings));

    // The open button is at y = 800 and the close button at y = 200, so a tap on one cannot hit
    // the other.
    Tap({270.0f, 800.0f});
    RunFrames(40);
    EXPECT_TRUE(settings->GetGameObject().ActiveSelf());
    EXPECT_FALSE(start->GetGameObject().ActiveSelf());

    Tap({270.0f, 200.0f});
    // Read right after the tap: AnimateOut shows that the menu is fading and was not simply
    // switched off.
    EXPECT_EQ(settings->CurrentWidgetState(), State::AnimateOut);
    RunFrames(40);
    EXPECT_FALSE(settings->GetGameObject().ActiveSelf());
    EXPECT_EQ(settings->CurrentWidgetState(), State::InActive);
}

TEST_F(MenuTest, TheWinMenuPopsItsLabelsInRealTimeAndEachOpenAndCloseIsTraced) {
    Engine::GameObject* label = nullptr;
    Engine::GameObject* money = nullptr;
    Build([&](Engine::GameObject&) {
        // The labels are not assigned to any field, so the menu has to find them beneath its own
        // object.
        label = &AddElement(win->GetGameObject(), "Win Label", {270.0f, 700.0f}, {400.0f, 100.0f});
        money = &AddElement(win->GetGameObject(), "Collected Money", {270.0f, 500.0f}, {300.0f, 100.0f});
    });
    Engine::Time::SetTimeScale(0.0f);
    bool done = false;
    registry->TryOpen("Win", true, 0.0f, [&] { done = true; });
    EXPECT_EQ(label->GetTransform().LocalScale(), glm::vec3(0.0f));
    // 29 frames are about 0.48 s: the label is nearly full size, while the money has not started.
    RunFrames(29);
    EXPECT_GT(label->GetTransform().LocalScale().x, 0.9f) << "popped by 0.5 s";
    EXPECT_EQ(money->GetTransform().LocalScale(), glm::vec3(0.0f)) << "waits until 0.5 s";
    // Brings the total to 56 frames or about 0.93 s, past the 0.75 s of the sequence.
    RunFrames(27);
    EXPECT_TRUE(done) << "the sequence lasts 0.75 s of real time";
    registry->TryClose("Win", false, 0.0f, {});

    std::vector<std::string> lines;
    // Other menus are traced as well, so only lines for Win are kept. The first "close false" is
    // set-up hiding the menu; the other two are the calls made here.
    for (const auto& line : trace.Lines("menu")) {
        if (line["name"] == "Win")
            lines.push_back(line["action"].get<std::string>() + " " + line["animated"].dump());
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"close false", "open true", "close false"}));
}

TEST_F(MenuTest, AMenuWithAGraphPlaysEnterAndExitAndTracesIt) {
    Build();
    auto& player = pause->GetGameObject().AddComponent<Kinetra::Core::AnimationPlayer>();
    // The reader is a static setting shared by all players. It is installed before the menu opens,
    // so the player can load "MenuFade" when it is needed.
    Kinetra::Core::AnimationPlayer::SetGraphAssetReader(&Kinetra::Files::LoadGraphAsset);
    player.graphAsset = "MenuFade";
    // Handing the player to the menu makes it play the graph instead of its own fade.
    pause->animationPlayer = &player;
    bool entered = false;
    registry->TryOpen("Pause", true, 0.0f, [&] { entered = true; });
    EXPECT_EQ(pause->CurrentWidgetState(), State::AnimateIn);
    RunFrames(30);
    EXPECT_TRUE(entered);
    EXPECT_EQ(pause->CurrentWidgetState(), State::Active);
    registry->TryClose("Pause", true, 0.0f, {});
    RunFrames(30);
    EXPECT_FALSE(pause->GetGameObject().ActiveSelf());
    // The last menu line is the close just made, so the exit was played by the graph too.
    EXPECT_EQ(trace.Lines("menu").back()["how"], "graph");
}

// Graphs the pause page cannot play, each built on the page's player: `graph` names it in the warning.
struct BrokenGraph {
    // Becomes the last part of the test's name.
    const char* name;
    // Where `build` sets no asset, this is "Pause", the name of the menu.
    const char* graph;
    // The part of the warning that follows the graph's name, matched word for word.
    const char* problem;
    // Called in the test body once the page exists, because the table is built before there is any
    // scene.
    std::function<void(Kinetra::Core::AnimationPlayer&, Engine::CanvasGroup&)> build;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages, where it would otherwise dump the raw bytes of the struct.
void PrintTo(const BrokenGraph& c, std::ostream* out) { *out << c.name; }

// A clip answering `eventName` with one fade of the page, looping `loops` times (-1 without end).
void AddFadeClip(Kinetra::Core::AnimationPlayer& player, Engine::CanvasGroup& group, const char* eventName,
                 int loops = 0) {
    // The clip's enter port is connected to the fade, so the fade starts when the clip is entered.
    // With `loops` at 0 it plays once and the clip can complete; with -1 it does not end.
    auto& clip = player.AddNode<Kinetra::Nodes::AnimationGroupNode>(eventName);
    auto& fade = player.AddNode<Kinetra::Animations::CanvasGroupFadeTween>();
    fade.target.component = &group;
    fade.loopCount = loops;
    clip.enterPort.TryAddConnection(fade.ID());
}

// Each row breaks the graph at a different point: nothing loaded, one of the two clips left out,
// or an exit that starts but does not end.
const BrokenGraph BrokenGraphs[] = {
    {"RefusedFile", "NoSuchGraph", "has no clip that plays \"Enter\"",
     [](Kinetra::Core::AnimationPlayer& player, Engine::CanvasGroup&) { player.graphAsset = "NoSuchGraph"; }},
    {"NoEnterClip", "Pause", "has no clip that plays \"Enter\"",
     [](Kinetra::Core::AnimationPlayer& player, Engine::CanvasGroup& group) {
         // Only the exit exists, so the first open already fails.
         AddFadeClip(player, group, "Exit");
     }},
    {"NoExitClip", "Pause", "has no clip that plays \"Exit\"",
     [](Kinetra::Core::AnimationPlayer& player, Engine::CanvasGroup& group) {
         // Only the entrance exists, so the fault appears when the page closes.
         AddFadeClip(player, group, "Enter");
     }},
    {"ExitNeverCompletes", "Pause", "did not complete \"Exit\" within 5 s",
     [](Kinetra::Core::AnimationPlayer& player, Engine::CanvasGroup& group) {
         AddFadeClip(player, group, "Enter");
         // The clip is found and starts, so only the 5 s limit can reveal that it does not
         // complete.
         AddFadeClip(player, group, "Exit", -1);
     }},
};

class MenuBrokenGraphTest : public MenuTest, public ::testing::WithParamInterface<BrokenGraph> {};

TEST_P(MenuBrokenGraphTest, APageWhoseGraphCannotPlayFadesAndWarnsOnce) {
    Build();
    // Created after Build, so warnings from the load are not counted.
    Engine::CaptureLogSink log;
    auto& player = pause->GetGameObject().AddComponent<Kinetra::Core::AnimationPlayer>();
    // The page is hidden, so not yet awake: its group is found on its object.
    GetParam().build(player, *pause->GetComponent<Engine::CanvasGroup>());
    pause->animationPlayer = &player;

    // Twice: the second time round the page fades without trying its graph again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        registry->TryOpen("Pause", true, 0.0f, {});
        // 6 s cover the worst case: the 5 s limit followed by the 0.5 s fade. A shorter wait would
        // check the endless exit before the page had gone.
        RunFrames(6 * 60);
        EXPECT_EQ(pause->CurrentWidgetState(), State::Active);
        EXPECT_EQ(Alpha(*pause), 1.0f);
        registry->TryClose("Pause", true, 0.0f, {});
        RunFrames(6 * 60);
        EXPECT_EQ(pause->CurrentWidgetState(), State::InActive);
        EXPECT_FALSE(pause->GetGameObject().ActiveSelf()) << "the page stays drawn";
    }
    // One warning for two opens and two closes: the fault is remembered after it is first met.
    ASSERT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(std::string("Menu 'Pause': graph '") + GetParam().graph + "' " +
                             GetParam().problem + "; the page fades instead"));
    // The other value seen in this field is "graph", so this shows that the last close used the
    // fallback.
    EXPECT_EQ(trace.Lines("menu").back()["how"], "fade");
}

INSTANTIATE_TEST_SUITE_P(Graphs, MenuBrokenGraphTest, ::testing::ValuesIn(BrokenGraphs),
                         [](const ::testing::TestParamInfo<BrokenGraph>& info) {
                             // GoogleTest needs these names to be unique and made of letters,
                             // digits and underscores, which binds the first column of the table.
                             return std::string(info.param.name);
                         });

} // namespace
