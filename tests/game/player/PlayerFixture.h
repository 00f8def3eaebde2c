#pragma once
// The player as the game scene builds it, on a floor across from the enemy as the game builds it, with
// the game manager, the money wallet, the touch service and the dodge buttons on a canvas whose units
// are screen pixels. Taps and clicks come through the scripted pointer. So that a test sees the player
// alone at work, the enemy only takes hits: its attack cycle is off and it never blocks by chance.

#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/render/DamageNumbers.h"
#include "engine/render/ParticleSystem.h"
#include "engine/save/MemorySaveStore.h"
#include "engine/touch/TouchInput.h"
#include "framework/core/ActionEvent.h"
#include "framework/gameloop/GameManager.h"
#include "framework/modules/wallet/Wallet.h"
#include "framework/modules/wallet/WalletsManager.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/states/Enemy_AttackState.h"
#include "game/enemy/states/Enemy_BlockState.h"
#include "game/fighting/FightingManager.h"
#include "game/fighting/Health.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerStamina.h"
#include "game/player/states/Player_AttackState.h"
#include "game/player/states/Player_DamageState.h"
#include "game/player/states/Player_DieState.h"
#include "game/player/states/Player_DodgeState.h"
#include "game/scenes/ArenaSet.h"
#include "game/scenes/EnemyFighter.h"
#include "game/scenes/FightControls.h"
#include "game/scenes/PlayerFighter.h"
#include "tests/engine/ui/InterfaceFixture.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace Fendra::Testing {

class PlayerFixture : public InterfaceFixture {
protected:
    // Clear of the shop and the cards: where a tap lands on the fight itself.
    static constexpr glm::vec2 OpenGround{270.0f, 700.0f};

    void SetUp() override {
        Vantor::Core::ActionEvent::ResetForTests();
        Engine::Resources::UnloadAll();
        runtime.SetSaveStore(&store);
        coins.walletID = "Money";
        coins.startAmount = 0;
    }
    void TearDown() override {
        InterfaceFixture::TearDown();
        Engine::Resources::UnloadAll();
        Vantor::Core::ActionEvent::ResetForTests();
    }

    // `extra` adds to the scene after the fighters.
    void Build(const std::function<void(Engine::Scene&)>& extra = {},
               const std::string& sceneName = "Fight") {
        LoadScene(sceneName, [&](Engine::Scene& scene) {
            game = &scene.CreateGameObject("Game Manager")
                        .AddComponent<Vantor::Modules::GameLoop::GameManager>();
            scene.CreateGameObject("Touch").AddComponent<Engine::TouchInput>();
            auto& wallets = scene.CreateGameObject("Wallets")
                                .AddComponent<Vantor::Modules::WalletSystem::WalletsManager>();
            wallets.money = &coins;
            wallets.wallets = {&coins};
            wallets.Setup(nullptr);
            Engine::GameObject& ground = scene.CreateGameObject("Ground");
            ground.SetLayer(Scenes::GroundLayer);
            ground.AddComponent<Engine::PlaneCollider>();
            Engine::GameObject& effects = scene.CreateGameObject("Effects");
            const Scenes::ArenaEffects arena{effects.AddComponent<Engine::ParticleSystem>(),
                                             effects.AddComponent<Engine::DamageNumbers>()};
            fight = &scene.CreateGameObject("Fight").AddComponent<FightingSystem::FightingManager>();
            player = &Scenes::BuildPlayer(scene, *fight, arena);
            AddOpponent(scene, arena);
            Engine::GameObject& canvas = AddCanvas(scene).GetGameObject();
            inputs = &Scenes::BuildFightControls(canvas, canvas);
            if (extra) extra(scene);
        });
        hits.clear();
        _hitsTaken = enemy->GetHealth()->OnDamage.SubscribeScoped(
            [this](const FightingSystem::DamageResultData& result) { hits.push_back(result.DamageData); });
    }

    virtual void AddOpponent(Engine::Scene& scene, const Scenes::ArenaEffects& effects) {
        enemy = &Scenes::BuildEnemy(scene, *fight, *player, effects);
        enemy->AttackState()->SetEnabled(false);
        enemy->BlockState()->blockChance = 0.0f;
    }

    // Guards against every hit until the test ends.
    void BlockForGood() const {
        enemy->BlockState()->blockDuration = std::numeric_limits<float>::infinity();
        enemy->BlockState()->StartBlock(nullptr);
    }

    Player::States::Player_AttackState& Attack() const { return *player->AttackState(); }
    Player::States::Player_DodgeState& Dodge() const { return *player->DodgeState(); }
    Player::PlayerStamina& Stamina() const { return *player->Stamina(); }
    Engine::Animator& PlayerAnimator() const { return *player->Animator(); }
    FightingSystem::States::Fighter_BaseState* Current() const {
        return player->StateMachine().CurrentState();
    }
    // The state the animator is in, or blending into.
    bool Playing(std::string_view state) const {
        const Engine::Animator& animator = PlayerAnimator();
        return animator.IsInTransition(0) ? animator.GetNextAnimatorStateInfo(0).IsName(state)
                                          : animator.GetCurrentAnimatorStateInfo(0).IsName(state);
    }
    float PlayingTime() const {
        const Engine::Animator& animator = PlayerAnimator();
        return animator.IsInTransition(0) ? animator.GetNextAnimatorStateInfo(0).normalizedTime
                                          : animator.GetCurrentAnimatorStateInfo(0).normalizedTime;
    }
    // Runs frames until `done` holds, at most `limit` of them; whether it came to hold.
    bool RunUntil(const std::function<bool()>& done, int limit = 600) {
        for (int frame = 0; frame < limit; ++frame) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    // Runs until the player has settled back in its idle state.
    void RunToIdle() {
        ASSERT_TRUE(RunUntil([&] { return Current() == player->IdleState() && Playing("Player Idle"); }));
    }

    Engine::MemorySaveStore store;
    Vantor::Modules::WalletSystem::Wallet coins;
    Vantor::Modules::GameLoop::GameManager* game = nullptr;
    FightingSystem::FightingManager* fight = nullptr;
    Player::PlayerController* player = nullptr;
    EnemySystem::Enemy* enemy = nullptr;
    Player::PlayerInputs* inputs = nullptr;
    // Every hit that reached the enemy's health, in order (a blocked one does not).
    std::vector<FightingSystem::DamageData> hits;

private:
    Engine::Subscription _hitsTaken;
};

} // namespace Fendra::Testing
