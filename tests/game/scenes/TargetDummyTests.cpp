// The stand-in opponent: it takes hits like a fighter, floats the damage it takes, and its death wins
// the game once.

#include "framework/core/ActionEvent.h"
#include "framework/gameloop/GameManager.h"
#include "game/fighting/FightingManager.h"
#include "game/fighting/Health.h"
#include "game/scenes/ArenaSet.h"
#include "game/scenes/TargetDummy.h"
#include "platform/render/DamageNumbers.h"
#include "platform/render/ParticleSystem.h"
#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace {

using Vantor::Modules::GameLoop::States::GameStateType;

// Hits the dummy directly through Damage, with no player in the scene, and reads the outcome from
// its health, the floating numbers and the game's state. The scene is built in order: game
// manager, effects, fighting manager, then the dummy, which is given the last two. ActionEvent is
// reset through a static call, outside the scene, so it is cleared before each scene loads and
// again after it is torn down.
class TargetDummyTest : public Fendra::Testing::RuntimeFixture {
protected:
    void SetUp() override {
        Vantor::Core::ActionEvent::ResetForTests();
        LoadScene("Fight", [this](Engine::Scene& scene) {
            game = &scene.CreateGameObject("Game Manager")
                        .AddComponent<Vantor::Modules::GameLoop::GameManager>();
            Engine::GameObject& effects = scene.CreateGameObject("Effects");
            const Fendra::Scenes::ArenaEffects arena{effects.AddComponent<Engine::ParticleSystem>(),
                                                     effects.AddComponent<Engine::DamageNumbers>()};
            numbers = &arena.damageNumbers;
            auto& fight =
                scene.CreateGameObject("Fight").AddComponent<Fendra::FightingSystem::FightingManager>();
            dummy = &Fendra::Scenes::BuildTargetDummy(scene, fight, arena);
        });
    }
    void TearDown() override {
        RuntimeFixture::TearDown();
        // Comes after the base teardown, so that whatever the closing scene leaves in the events
        // is cleared too.
        Vantor::Core::ActionEvent::ResetForTests();
    }

    Fendra::FightingSystem::DamageResultData Hit(float amount) {
        Fendra::FightingSystem::DamageData hit;
        hit.DamageAmount = amount;
        // A fixed point lets a test compare the number's origin exactly.
        hit.DamagePoint = {0.0f, 1.5f, 0.3f};
        return dummy->Damage(hit);
    }

    Vantor::Modules::GameLoop::GameManager* game = nullptr;
    Engine::DamageNumbers* numbers = nullptr;
    Fendra::Scenes::TargetDummy* dummy = nullptr;
};

TEST_F(TargetDummyTest, AHitThatHurtsFloatsItsDamageWhereItLanded) {
    Hit(2.5f);
    ASSERT_EQ(numbers->Numbers().size(), 1u);
    EXPECT_EQ(numbers->Numbers()[0].text, "3") << "rounded up, so a graze still shows";
    EXPECT_EQ(numbers->Numbers()[0].origin, glm::vec3(0.0f, 1.5f, 0.3f));
    // Rounding touches the text alone: the number shows 3, while the health loses 2.5 from 100.
    EXPECT_FLOAT_EQ(dummy->GetHealth()->CurrentHealth(), 97.5f);
}

TEST_F(TargetDummyTest, ItsDeathWinsTheGameOnce) {
    // The game has to be running first, so that the win is a change brought about by the death.
    ASSERT_TRUE(game->StartGame());
    EXPECT_TRUE(Hit(1000.0f).IsTargetDead);
    EXPECT_EQ(game->GetCurrentGameState()->GetGameStateType(), GameStateType::Win);
    // A further hit on the dead dummy must leave the game at Win. The 60 frames also give the body
    // time to finish falling.
    Hit(10.0f);
    RunFrames(60);
    EXPECT_EQ(game->GetCurrentGameState()->GetGameStateType(), GameStateType::Win);
    EXPECT_NEAR(dummy->body->LocalEulerAngles().x, -80.0f, 0.5f) << "it lies toppled";
}

} // namespace
