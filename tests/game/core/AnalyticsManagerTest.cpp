/*
 * Drives the analytics component with game actions and checks what reaches a recording sink and
 * the captured log. The fixture's constructor hands the save store and the sink to the runtime
 * first; Place then builds a scene holding the framework manager and its services, and the tests
 * raise actions through ActionEvent::Trigger. The level number put in the store comes back in both
 * the event name and the log text, which ties the three together.
 */
#include "game/core/AnalyticsManager.h"

#include "engine/analytics/IAnalyticsSink.h"
#include "engine/log/Debug.h"
#include "engine/save/MemorySaveStore.h"
#include "framework/core/ActionEvent.h"
#include "framework/core/VantorManager.h"
#include "framework/core/VantorSettings.h"
#include "framework/modules/levels/LevelsManager.h"
#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using Engine::ProgressionStatus;
using Fendra::Core::AnalyticsManager;
using Vantor::Core::ActionEvent;
using Vantor::Core::ActionType;

class AnalyticsManagerTest : public Fendra::Testing::RuntimeFixture {
protected:
    // ActionEvent is used through static calls, so its state is shared by tests in one process and
    // is reset before each of them.
    AnalyticsManagerTest() {
        ActionEvent::ResetForTests();
        runtime.SetSaveStore(&store);
        runtime.SetAnalyticsSink(&sink);
        // The stored 12 is expected back as "Stage 12" in the event and "- 12" in the log, so the
        // number is reported as it is stored, with nothing added.
        store.SetInt("CurrentContinuesLevelIndexStoreKey", 12);
    }

    // The framework manager, with its debug lines off, sets up the levels and analytics services.
    AnalyticsManager& Place() {
        LoadScene("Boot", [this](Engine::Scene& scene) {
            Engine::GameObject& vantor = scene.CreateGameObject("Vantor");
            auto& manager = vantor.AddComponent<Vantor::Core::VantorManager>();
            manager.useDebug = false;
            manager.SetSettings(&settings);
            vantor.CreateChild("Levels").AddComponent<Vantor::Modules::LevelsSystem::LevelsManager>();
            vantor.CreateChild("Analytics").AddComponent<AnalyticsManager>();
        });
        // Lines logged while the scene loads are dropped, so the tests count only what their own
        // actions cause.
        log.Clear();
        return *Engine::FindObjectOfType<AnalyticsManager>();
    }

    Engine::MemorySaveStore store;
    Engine::RecordingAnalyticsSink sink;
    Vantor::Core::VantorSettings settings;
    Engine::CaptureLogSink log;
};

TEST_F(AnalyticsManagerTest, StartWinAndLoseReportTheRunningLevelNumberAndLogItWhateverTheDebugFlag) {
    struct Case {
        ActionType action;
        // An empty value marks an action that must send nothing and log nothing; its logged text
        // is null and is not read.
        std::optional<ProgressionStatus> sent;
        const char* logged;
    };
    const Case cases[] = {
        {ActionType::StartGame, ProgressionStatus::Start, "Start - 12"},
        {ActionType::WinGame, ProgressionStatus::Complete, "Win - 12"},
        {ActionType::LoseGame, ProgressionStatus::Fail, "Fail - 12"},
        {ActionType::Pause, std::nullopt, nullptr},
        {ActionType::UnPause, std::nullopt, nullptr},
        {ActionType::ReloadGame, std::nullopt, nullptr},
        {ActionType::SceneLoaded, std::nullopt, nullptr},
        {ActionType::EndGame, std::nullopt, nullptr},
        {ActionType::Save, std::nullopt, nullptr},
        {ActionType::None, std::nullopt, nullptr},
    };
    Place();
    EXPECT_FALSE(Vantor::Core::VantorManager::UseDebug());
    for (const Case& c : cases) {
        SCOPED_TRACE(Vantor::Core::ActionTypeName(c.action));
        // The sink keeps its events from case to case, so each case compares with the count before
        // it, while the log is emptied instead.
        const size_t before = sink.Events().size();
        log.Clear();
        ActionEvent::Trigger(c.action, false);
        if (!c.sent) {
            EXPECT_EQ(sink.Events().size(), before);
            EXPECT_TRUE(log.Lines().empty());
            continue;
        }
        // Stops the test here if nothing was sent, since back() below needs at least one event.
        ASSERT_EQ(sink.Events().size(), before + 1);
        EXPECT_EQ(sink.Events().back(), (Engine::ProgressionEvent{*c.sent, "Stage 12", 0}));
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Info);
        EXPECT_EQ(log.Lines()[0].text, c.logged);
    }
}

TEST_F(AnalyticsManagerTest, SetUpWithoutKeepingTheManagerAndGoneItHearsNothing) {
    AnalyticsManager& analytics = Place();
    // The service works without holding the manager it was set up by, so this stays null even in a
    // fully built scene.
    EXPECT_EQ(analytics.VantorManager(), nullptr);
    Engine::Destroy(analytics.GetGameObject());
    // One frame passes between the destruction and the action, so a removal put off to the frame's
    // end is over before the trigger.
    RunFrames(1);
    ActionEvent::Trigger(ActionType::StartGame, false);
    EXPECT_TRUE(sink.Events().empty());
}

} // namespace
