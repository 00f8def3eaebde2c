/*
 * Boots the framework manager in a test runtime and follows what it does with the services beneath
 * it: setting up, loading, saving on focus loss and quit, finding the settings, and giving way
 * when a manager already exists. Service doubles and an action recorder write to one journal, so
 * the order between service calls and global actions shows in a single list. The fixture prepares
 * the channel, the resource folder and the recorder first; each test then starts the framework by
 * loading a scene. The time service is checked against the engine's own clock.
 */
#include "framework/core/VantorManager.h"

#include "engine/app/Application.h"
#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "framework/core/ActionEvent.h"
#include "framework/core/ISave.h"
#include "framework/core/ISetup.h"
#include "framework/core/VantorSettings.h"
#include "framework/core/VantorTimeManager.h"
#include "tests/support/RuntimeFixture.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <limits>

using ::testing::ElementsAre;
using Vantor::Core::ActionType;
using Vantor::Core::VantorManager;

namespace {

// The space and the line break in the middle belong to the text the log is searched for.
constexpr const char* MissingSettings =
    "No Settings Found in Resources folder! \nplease ensure there is a One under the name Settings in the "
    "Resources Folder";

// A service that takes part in both set-up and saving and writes each call to the journal under
// its label. It holds the journal by reference, so the journal must outlive the scene the service
// lives in.
class RecordingService final : public Engine::Component,
                               public Vantor::Core::ISetup,
                               public Vantor::Core::ISave {
public:
    RecordingService(std::vector<std::string>& journal, std::string label)
        : _journal(journal), _label(std::move(label)) {}

    // Within this class the name VantorManager means this method, so the type has to be written
    // with its full name.
    Vantor::Core::VantorManager* VantorManager() const override { return _manager; }
    void Setup(Vantor::Core::VantorManager* vantor) override {
        _manager = vantor;
        _journal.push_back("setup " + _label);
    }
    void LoadSave() override { _journal.push_back("load " + _label); }
    void Save() override { _journal.push_back("save " + _label); }

private:
    std::vector<std::string>& _journal;
    std::string _label;
    Vantor::Core::VantorManager* _manager = nullptr;
};

// Joins the action channel when built and leaves it when destroyed, so the channel holds its
// address only during its lifetime.
class ActionRecorder final : public Vantor::Core::IActionEventListener {
public:
    explicit ActionRecorder(std::vector<std::string>& journal) : _journal(journal) {
        Vantor::Core::ActionEvent::AddListener(this);
    }
    ~ActionRecorder() override { Vantor::Core::ActionEvent::RemoveListener(this); }
    void OnActionTriggered(ActionType action) override {
        _journal.push_back("action " + Vantor::Core::ActionTypeName(action));
    }

private:
    std::vector<std::string>& _journal;
};

class VantorManagerTest : public Fendra::Testing::RuntimeFixture {
protected:
    void SetUp() override {
        Vantor::Core::ActionEvent::ResetForTests();
        // The recorder is built after the reset, so that it joins a fresh channel.
        actions.emplace(journal);
        Engine::Resources::UnloadAll();
        Engine::Resources::SetRoot(assets.Path());
        assets.Write("Settings.json",
                     R"({"type": "VantorSettings", "privacyPolicy": "https://fendra.example/privacy"})");
        runtime.SetUrlOpener(&opener);
    }
    // The runtime goes down while the journal and the recorder still exist, because its shutdown
    // may yet save services or raise actions. The recorder then leaves the channel before the
    // channel is reset.
    void TearDown() override {
        RuntimeFixture::TearDown();
        actions.reset();
        Engine::Resources::UnloadAll();
        Vantor::Core::ActionEvent::ResetForTests();
    }

    // The manager with two services beneath it, the second on an inactive object.
    void BuildFramework(Engine::Scene& scene, const std::string& prefix, bool useDebug = true) {
        Engine::GameObject& root = scene.CreateGameObject(prefix + "Vantor");
        root.AddComponent<VantorManager>().useDebug = useDebug;
        root.AddComponent<RecordingService>(journal, prefix + "own");
        Engine::GameObject& services = root.CreateChild("Services");
        // This service is set up but does not save, which is why the tests count three setups and
        // two saves.
        services.CreateChild("Time").AddComponent<Vantor::Core::VantorTimeManager>();
        Engine::GameObject& hidden = services.CreateChild("Hidden");
        hidden.AddComponent<RecordingService>(journal, prefix + "hidden");
        // Switched off after the service is added; the manager has to find services on inactive
        // objects too.
        hidden.SetActive(false);
    }

    void StartFramework(bool useDebug = true) {
        LoadScene("Boot", [this, useDebug](Engine::Scene& scene) { BuildFramework(scene, "", useDebug); });
    }

    Fendra::Testing::TempFolder assets;
    Engine::RecordingUrlOpener opener;
    std::vector<std::string> journal;
    // Optional, so that building and destroying it can be placed exactly between the resets in
    // SetUp and TearDown.
    std::optional<ActionRecorder> actions;
};

// The journal shows both setups ahead of both loads, so a service that loads can count on the
// others having been set up. The SceneLoaded action comes last.
TEST_F(VantorManagerTest, SetsUpEveryServiceBeneathItBeforeLoadingAnyAndSurvivesSceneLoads) {
    StartFramework();
    EXPECT_THAT(journal,
                ElementsAre("setup own", "setup hidden", "load own", "load hidden", "action SceneLoaded"));
    VantorManager* manager = VantorManager::Instance();
    ASSERT_NE(manager, nullptr);
    // The manager has moved out of the scene that created it, which is how it survives later
    // loads.
    EXPECT_EQ(&manager->GetGameObject().GetScene(), &runtime.Scenes().PersistentScene());
    EXPECT_EQ(manager->Setups().size(), 3u);
    EXPECT_EQ(Vantor::Core::VantorTimeManager::Instance()->VantorManager(), manager);
    EXPECT_TRUE(VantorManager::UseDebug());
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 60);
    ASSERT_NE(manager->GetSettings(), nullptr);
    EXPECT_EQ(manager->GetSettings()->PrivacyPolicy(), "https://fendra.example/privacy");
}

// The scale is zero when the bad value arrives, so keeping it can be told apart from falling back
// to 1. A stored NaN would fail the checks too, as it equals nothing.
TEST_F(VantorManagerTest, TheTimeServiceKeepsTheScaleInForceWhenGivenOneThatIsNotANumber) {
    StartFramework();
    Vantor::Core::VantorTimeManager& time = *Vantor::Core::VantorTimeManager::Instance();
    time.SetTimeScale(0.0f);
    time.SetTimeScale(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(time.TimeScale(), 0.0f);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    time.ResetTimeScale();
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

// Two focus losses and one quit make three identical saves. Regaining focus in between adds
// nothing.
TEST_F(VantorManagerTest, EveryFocusLossAndTheQuitSaveAllServicesAndRaiseSave) {
    StartFramework();
    journal.clear();
    runtime.NotifyFocus(false);
    runtime.NotifyFocus(true);
    runtime.NotifyFocus(false);
    runtime.NotifyQuit();
    const std::vector<std::string> oneSave{"save own", "save hidden", "action Save"};
    std::vector<std::string> expected;
    for (int i = 0; i < 3; ++i) expected.insert(expected.end(), oneSave.begin(), oneSave.end());
    EXPECT_EQ(journal, expected);
}

TEST_F(VantorManagerTest, ASecondManagerDestroysItselfWithItsServicesAndTheFirstKeepsItsOwn) {
    StartFramework();
    VantorManager* first = VantorManager::Instance();
    journal.clear();
    // The prefix marks the second set of services, so any call to them would show in the journal.
    // Only the SceneLoaded action does, so they were neither set up nor loaded.
    LoadScene("Later", [this](Engine::Scene& scene) { BuildFramework(scene, "second "); });
    EXPECT_THAT(journal, ElementsAre("action SceneLoaded"));
    EXPECT_EQ(VantorManager::Instance(), first);
    // The second manager took its whole object with it, leaving the new scene without root
    // objects.
    EXPECT_EQ(runtime.Scenes().ActiveScene()->RootCount(), 0u);
    EXPECT_EQ(first->Setups().size(), 3u);
    EXPECT_EQ(first->Saves().size(), 2u);

    journal.clear();
    first->SaveAllData();
    EXPECT_THAT(journal, ElementsAre("save own", "save hidden", "action Save"));
}

// Without settings the manager logs one error and still goes through the same set-up and load
// sequence. Opening the privacy policy then opens nothing. Once a file exists, the next request
// for the settings finds it without a restart.
TEST_F(VantorManagerTest, MissingSettingsWriteTheErrorLineAndSetUpGoesOn) {
    std::filesystem::remove(assets.Path() / "Settings.json");
    Engine::Resources::SetRoot(assets.Path());
    Engine::CaptureLogSink log;
    StartFramework();
    EXPECT_THAT(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(MissingSettings));
    EXPECT_EQ(log.Lines().at(0).level, Engine::LogLevel::Error);
    EXPECT_THAT(journal,
                ElementsAre("setup own", "setup hidden", "load own", "load hidden", "action SceneLoaded"));

    EXPECT_EQ(VantorManager::Instance()->GetSettings(), nullptr);
    VantorManager::Instance()->OpenPrivacyPolicy();
    EXPECT_EQ(opener.LastUrl(), "");

    // This file names no policy address, so opening the policy falls back to the default one.
    assets.Write("Settings.json", R"({"type": "VantorSettings"})");
    Engine::Resources::SetRoot(assets.Path());
    ASSERT_NE(VantorManager::Instance()->GetSettings(), nullptr) << "each call tries again";
    VantorManager::Instance()->OpenPrivacyPolicy();
    EXPECT_EQ(opener.LastUrl(), "https://www.example.com/privacy-policy");
}

// The line for restoring purchases is written although the debug flag is off.
TEST_F(VantorManagerTest, DebugFlagFollowsTheManagerAndRestoreWritesItsLine) {
    StartFramework(false);
    EXPECT_FALSE(VantorManager::UseDebug());
    Engine::CaptureLogSink log;
    VantorManager::Instance()->RestoreIAP();
    EXPECT_TRUE(log.Contains("Reset IAP"));
}

TEST_F(VantorManagerTest, TimeManagerOwnsTheTimeScale) {
    StartFramework();
    auto* time = Vantor::Core::VantorTimeManager::Instance();
    ASSERT_NE(time, nullptr);
    EXPECT_FLOAT_EQ(time->TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);

    time->SetTimeScale(0.0f);
    // Both clocks are read after the scale is set to zero, so any difference later comes from the
    // ten frames alone: game time stands still while unscaled time moves on.
    const float scaled = Engine::Time::Now();
    const float unscaled = Engine::Time::UnscaledNow();
    RunFrames(10);
    EXPECT_FLOAT_EQ(time->TimeScale(), 0.0f);
    EXPECT_FLOAT_EQ(Engine::Time::Now(), scaled);
    EXPECT_GT(Engine::Time::UnscaledNow(), unscaled);
    time->ResetTimeScale();
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
}

} // namespace
