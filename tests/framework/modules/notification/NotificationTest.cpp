#include "engine/log/Debug.h"
#include "engine/save/CachedSaveStore.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/core/VantorManager.h"
#include "framework/modules/notification/NotificationManager.h"
#include "framework/modules/notification/NotificationPopup.h"
#include "framework/modules/notification/NotificationPopupAnimation.h"
#include "framework/modules/notification/SaveNotices.h"
#include "tests/engine/ui/InterfaceFixture.h"
#include "tests/support/TraceCapture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace Vantor::Modules::NotificationSystem;

// The shop's call: forced, 1.5 s on display.
constexpr float ShopDuration = 1.5f;
// The banner's centre when shown, in screen pixels (the canvas reference is the screen).
constexpr glm::vec2 BannerCentre{270.0f, 860.0f};

class NotificationTest : public Fendra::Testing::InterfaceFixture {
protected:
    void SetUp() override {
        LoadScene("Main", [this](Engine::Scene& scene) {
            Engine::Canvas& canvas = AddCanvas(scene, "Notifications");
            manager = &canvas.GetGameObject().AddComponent<NotificationManager>();
            Engine::GameObject& banner =
                AddImage(canvas.GetGameObject(), "Banner", BannerCentre, {500.0f, 120.0f});
            popup = &banner.AddComponent<NotificationPopup>();
            popup->container = &dynamic_cast<Engine::RectTransform&>(banner.GetTransform());
            popup->text =
                &AddElement(banner, "Text", {300.0f, 60.0f}, {360.0f, 80.0f}).AddComponent<Engine::Text>();
            popup->iconImage =
                AddImage(banner, "Icon", {60.0f, 60.0f}, {90.0f, 90.0f}).GetComponent<Engine::Image>();
            auto& animation = banner.AddComponent<NotificationPopupAnimation>();
            animation.canvasGroup = &banner.AddComponent<Engine::CanvasGroup>();
            animation.rectTransform = popup->container;
            animation.from = {BannerCentre.x, BannerCentre.y + 300.0f, 0.0f};
            animation.to = {BannerCentre, 0.0f};
            popup->popupAnimation = &animation;
            manager->notificationPopup = popup;
            manager->icons = {{NotificationIconType::Idle, {"Icon_Idle"}},
                              {NotificationIconType::Idle, {"Second_Idle"}}};
        });
        manager->Setup(nullptr);
    }

    bool BannerShown() const { return popup->GetGameObject().ActiveSelf(); }
    std::string ShownText() const { return popup->text->GetText(); }

    // Runs until the banner is hidden or `limit` seconds have passed; returns the seconds run.
    double RunUntilHidden(double limit = 10.0) {
        double elapsed = 0.0;
        while (BannerShown() && elapsed < limit) {
            RunFrames(1);
            elapsed += Frame;
        }
        return elapsed;
    }

    void ShowShopMessage(const std::string& text = "No Enough Money") {
        manager->Notify(text, true, ShopDuration, NotificationIconType::Idle);
    }

    std::vector<std::string> Results() const {
        std::vector<std::string> results;
        for (const auto& line : trace.Lines("notification")) {
            results.push_back(line["text"].get<std::string>() + ":" + line["result"].get<std::string>());
        }
        return results;
    }

    Fendra::Testing::TraceCapture trace;
    NotificationManager* manager = nullptr;
    NotificationPopup* popup = nullptr;
};

TEST_F(NotificationTest, SetupBecomesTheInstanceAndHidesTheBanner) {
    EXPECT_EQ(NotificationManager::Instance(), manager);
    EXPECT_FALSE(BannerShown());
    EXPECT_FALSE(manager->IsNotifying());
}

TEST_F(NotificationTest, TheShopsCallStaysAboutTwoAndAHalfSecondsAndLeavesInRealTimeDuringAPause) {
    for (const float timeScale : {1.0f, 0.0f}) {
        SCOPED_TRACE(timeScale);
        Engine::Time::SetTimeScale(timeScale);
        ShowShopMessage();
        EXPECT_TRUE(BannerShown());
        EXPECT_TRUE(manager->IsNotifying());
        const double onScreen = RunUntilHidden();
        EXPECT_NEAR(onScreen, 2.5, 0.1);
        EXPECT_FALSE(manager->IsNotifying());
        EXPECT_FALSE(popup->IsNotifying());
    }
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(NotificationTest, TheBannerFadesAndSlidesInThenStaysWhereItWasPut) {
    ShowShopMessage();
    auto& group = *popup->GetComponent<Engine::CanvasGroup>();
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(popup->container->AnchoredPosition().y, BannerCentre.y + 300.0f);
    RunFrames(45);
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(popup->container->AnchoredPosition().y, BannerCentre.y);
}

TEST_F(NotificationTest, AnUnforcedMessageIsDroppedWhileOneShowsAndAForcedOneReplacesItAtOnce) {
    manager->Notify("First", false, ShopDuration, NotificationIconType::Idle);
    RunFrames(60);
    manager->Notify("Dropped", false, ShopDuration, NotificationIconType::Idle);
    EXPECT_EQ(ShownText(), "First");

    manager->Notify("Forced", true, ShopDuration, NotificationIconType::Warning);
    EXPECT_EQ(ShownText(), "Forced");
    EXPECT_FALSE(popup->iconImage->Enabled()) << "Warning has no icon here: no picture is shown";
    EXPECT_FLOAT_EQ(popup->GetComponent<Engine::CanvasGroup>()->Alpha(), 0.0f)
        << "restarted from its fade-in";
    EXPECT_NEAR(RunUntilHidden(), 2.5, 0.1) << "the forced message has the whole time of its own";

    manager->Notify("After", false, ShopDuration, NotificationIconType::Idle);
    EXPECT_EQ(ShownText(), "After") << "once hidden, an unforced message shows";
    EXPECT_EQ(popup->iconImage->GetSprite().name, "Icon_Idle") << "the first icon of a type wins";
    EXPECT_TRUE(popup->iconImage->Enabled());

    EXPECT_EQ(Results(),
              (std::vector<std::string>{"First:shown", "Dropped:dropped", "Forced:shown", "After:shown"}));
    const auto lines = trace.Lines("notification");
    EXPECT_EQ(lines[2]["icon"], "Warning");
    EXPECT_EQ(lines[2]["forced"], true);
    EXPECT_EQ(lines[1]["forced"], false);
}

TEST_F(NotificationTest, WithTheDebugFlagEachShownMessageIsLogged) {
    Engine::CaptureLogSink log;
    ShowShopMessage("Reached Max");
    // The flag is the framework's, on by default once a manager has set the game up; either way the line
    // appears only when it is on.
    EXPECT_EQ(log.Contains("Notification => <color=White>Reached Max</color>"),
              Vantor::Core::VantorManager::UseDebug());
}

TEST_F(NotificationTest, ATapOrAnUpwardSwipeOfMoreThanTwentyPixelsDismissesTheBanner) {
    struct Gesture {
        const char* name;
        std::vector<glm::vec2> path; // pressed at the first point, released at the last
        bool dismisses;
    };
    const std::vector<Gesture> gestures = {
        {"tap", {BannerCentre, BannerCentre}, true},
        {"swipe up 30",
         {BannerCentre, BannerCentre + glm::vec2(0, 15), BannerCentre + glm::vec2(0, 30)},
         true},
        {"swipe up 20",
         {BannerCentre, BannerCentre + glm::vec2(0, 12), BannerCentre + glm::vec2(0, 20)},
         false},
        {"drag down 40",
         {BannerCentre, BannerCentre - glm::vec2(0, 20), BannerCentre - glm::vec2(0, 40)},
         false},
    };
    for (const Gesture& gesture : gestures) {
        SCOPED_TRACE(gesture.name);
        manager->Notify(gesture.name, true, ShopDuration, NotificationIconType::Idle);
        RunFrames(40); // in place
        Down(gesture.path.front());
        for (std::size_t i = 1; i < gesture.path.size(); ++i) MoveTo(gesture.path[i]);
        if (gesture.path.size() > 2) {
            EXPECT_EQ(!popup->IsNotifying(), gesture.dismisses) << "a swipe acts while it drags";
        }
        Up(gesture.path.back());
        EXPECT_EQ(!popup->IsNotifying(), gesture.dismisses);
        if (gesture.dismisses) {
            EXPECT_TRUE(manager->IsNotifying()) << "until the fade-out has hidden it";
            EXPECT_LT(RunUntilHidden(), 0.6);
            EXPECT_FALSE(manager->IsNotifying());
        } else {
            // Swiped past the banner's edge or not, the message stays its whole time.
            EXPECT_TRUE(BannerShown());
            RunUntilHidden();
        }
    }
    EXPECT_EQ(Results(),
              (std::vector<std::string>{"tap:shown", "tap:dismissed", "swipe up 30:shown",
                                        "swipe up 30:dismissed", "swipe up 20:shown", "drag down 40:shown"}))
        << "a swipe released over the banner is dismissed once, not again by its click";
}

// A store with something to tell the player, as the real one has when the file cannot be written.
class TellingSaveStore final : public Engine::CachedSaveStore {
public:
    void Tell(std::string text) { AddPlayerNotice(std::move(text)); }

protected:
    bool WriteCommit(const Engine::SaveCommit&) override { return true; }
};

TEST_F(NotificationTest, TheSaveStoresNoticesAreShownOnceEachOneAfterAnother) {
    TellingSaveStore store;
    runtime.SetSaveStore(&store);
    manager->GetGameObject().AddComponent<SaveNotices>();
    store.Tell("Progress cannot be saved right now");
    store.Tell("Second");
    ShowShopMessage();
    RunFrames(1);
    EXPECT_EQ(ShownText(), "No Enough Money") << "waits for the message on display";
    RunUntilHidden();
    RunFrames(1);
    EXPECT_EQ(ShownText(), "Progress cannot be saved right now");
    RunUntilHidden();
    RunFrames(1);
    EXPECT_EQ(ShownText(), "Second");
    RunUntilHidden();
    RunFrames(30);
    EXPECT_FALSE(BannerShown());
    EXPECT_EQ(Results(),
              (std::vector<std::string>{"No Enough Money:shown", "Progress cannot be saved right now:shown",
                                        "Second:shown"}));
    runtime.SetSaveStore(nullptr);
}

} // namespace
