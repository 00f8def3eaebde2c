/*
 * Runs small framework components in a live scene with a frame loop: a probe listening to generic
 * actions, a marker with default text, and template states driven by a state machine. Scenes are
 * built through a callback that hands raw pointers back to the test; the scene objects own the
 * components. The generic channel outlives a scene, so the fixture resets it around each test.
 */
#include "engine/time/Time.h"
#include "framework/core/ActionGenericEvent.h"
#include "framework/core/CustomOpenInVantor.h"
#include "framework/core/Test.h"
#include "framework/statemachine/TampleteState.h"
#include "framework/statemachine/VantorStateMachine.h"
#include "tests/support/RuntimeFixture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

class CoreComponentsTest : public Fendra::Testing::RuntimeFixture {
protected:
    void SetUp() override { Vantor::Core::ActionGenericEvent::ResetForTests(); }
    // The runtime goes down first, so whatever components do to the channel on their way out is
    // cleared by the reset that follows.
    void TearDown() override {
        RuntimeFixture::TearDown();
        Vantor::Core::ActionGenericEvent::ResetForTests();
    }
};

// The list is absent until a first listener is added, so its presence is tested before it is
// searched.
bool Listening(const Vantor::Core::IActionGenericEventListener* listener) {
    const auto& listeners = Vantor::Core::ActionGenericEvent::Listeners();
    return listeners && std::find(listeners->begin(), listeners->end(), listener) != listeners->end();
}

TEST_F(CoreComponentsTest, TestProbeListensOnlyWhileEnabledAndNeverOutlivesItsObject) {
    Vantor::Test* probe = nullptr;
    LoadScene("Main", [&](Engine::Scene& scene) {
        probe = &scene.CreateGameObject("probe").AddComponent<Vantor::Test>();
    });
    EXPECT_TRUE(Listening(probe));
    Vantor::Core::ActionGenericEvent::Trigger("Jump", {}, false);
    EXPECT_TRUE(probe->LastActionWasJump());

    probe->SetEnabled(false);
    EXPECT_FALSE(Listening(probe));
    probe->SetEnabled(true);
    Engine::Destroy(probe->GetGameObject());
    // Destruction is requested above, and a frame is run before the channel is looked at.
    RunFrames(1);
    EXPECT_TRUE(Vantor::Core::ActionGenericEvent::Listeners()->empty());
    // Were the destroyed probe still listed, this trigger would call through a dangling pointer.
    Vantor::Core::ActionGenericEvent::Trigger("Jump", {}, false);
}

TEST_F(CoreComponentsTest, CustomMarkerDefaultsToItsLabel) {
    Engine::Scene& scene = LoadScene("Main", [](Engine::Scene&) {});
    const auto& marker = scene.CreateGameObject("marker").AddComponent<Vantor::Core::CustomOpenInVantor>();
    EXPECT_EQ(marker.Text(), "Custom");
    EXPECT_EQ(marker.Sprite(), nullptr);
}

// Thirty frames come to half a second of game time. The next thirty run at scale zero and add
// nothing, so the idle state reads 0.5 and not 1.0.
TEST_F(CoreComponentsTest, TemplateStatesStampScaledGameTime) {
    using Vantor::Modules::StateMachineSystem::TampleteState;
    using Machine = Vantor::Modules::StateMachineSystem::VantorStateMachine<TampleteState>;
    TampleteState* idle = nullptr;
    TampleteState* run = nullptr;
    LoadScene("Main", [&](Engine::Scene& scene) {
        Engine::GameObject& states = scene.CreateGameObject("states");
        idle = &states.AddComponent<TampleteState>();
        run = &states.AddComponent<TampleteState>();
    });
    Machine machine;
    machine.TrySetNewState(idle);
    RunFrames(30);
    Engine::Time::SetTimeScale(0.0f);
    RunFrames(30);
    EXPECT_NEAR(idle->GetTimeSinceEnter(), 0.5f, 1e-4f)
        << "the template state's clock stops with the time scale";
    Engine::Time::SetTimeScale(1.0f);
    machine.TrySetNewState(run);
    EXPECT_FALSE(idle->IsActive());
    // No frame runs between the switch and this check, so the exit stamp must equal the current
    // time.
    EXPECT_FLOAT_EQ(idle->ExitAt(), Engine::Time::Now());
    EXPECT_FALSE(TampleteState::TimeIndependent);
}

} // namespace
