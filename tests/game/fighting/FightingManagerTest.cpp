/*
 * Checks that the fighting manager ties the player, the enemy and the game manager together. The
 * fighters find each other and the game-on flag through it, and a death reported to it becomes a
 * win or a loss. SetUp builds a new scene for each test, and the tests then move the game through
 * its states by hand. The parameterised suite at the end covers a death reported during a pause,
 * which has to wait for play to resume and then count once.
 */
#include "game/fighting/FightingManager.h"

#include "framework/core/ActionEvent.h"
#include "framework/gameloop/GameManager.h"
#include "game/enemy/Enemy.h"
#include "game/fighting/Health.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerStamina.h"
#include "game/player/states/Player_AttackState.h"
#include "game/player/states/Player_DamageState.h"
#include "game/player/states/Player_DieState.h"
#include "game/player/states/Player_DodgeState.h"
#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using Fendra::EnemySystem::Enemy;
using Fendra::FightingSystem::Fighter;
using Fendra::FightingSystem::FightingManager;
using Fendra::FightingSystem::States::Fighter_IdleState;
using Fendra::Player::PlayerController;
using Vantor::Modules::GameLoop::GameManager;
using Vantor::Modules::GameLoop::States::GameStateType;

// The manager with the real player and enemy fighters, which have nothing but their health, an idle
// state and (the player) the stamina and states it cannot do without.
class FightingManagerTest : public Fendra::Testing::RuntimeFixture {
protected:
    void SetUp() override {
        // The events are reset through the class, not an object, so their state outlives a scene
        // and could carry over from one test to the next.
        Vantor::Core::ActionEvent::ResetForTests();
        LoadScene("Fight", [this](Engine::Scene& scene) {
            game = &scene.CreateGameObject("Game Manager").AddComponent<GameManager>();
            // Must be assigned before the fighters are made, because MakeFighter copies this
            // pointer into them.
            fight = &scene.CreateGameObject("Fight").AddComponent<FightingManager>();
            fight->playerController = &MakeFighter<PlayerController>(scene, "Player");
            fight->enemy = &MakeFighter<Enemy>(scene, "Enemy");
        });
    }
    // The base class cleans up first; the reset then clears whatever that clean-up left in the
    // events.
    void TearDown() override {
        RuntimeFixture::TearDown();
        Vantor::Core::ActionEvent::ResetForTests();
    }

    // Builds either kind of fighter. The if constexpr drops the player's fields from the Enemy
    // instantiation, so Enemy compiles without having them.
    template <class FighterType>
    FighterType& MakeFighter(Engine::Scene& scene, const char* name) {
        Engine::GameObject& object = scene.CreateGameObject(name);
        object.AddComponent<Fendra::FightingSystem::Health>();
        auto& fighter = object.AddComponent<FighterType>();
        fighter.idleState = &object.AddComponent<Fighter_IdleState>();
        fighter.fightingManager = fight;
        if constexpr (std::is_same_v<FighterType, PlayerController>) {
            fighter.stamina = &object.AddComponent<Fendra::Player::PlayerStamina>();
            fighter.attackState = &object.AddComponent<Fendra::Player::States::Player_AttackState>();
            fighter.dodgeState = &object.AddComponent<Fendra::Player::States::Player_DodgeState>();
            fighter.damageState = &object.AddComponent<Fendra::Player::States::Player_DamageState>();
            fighter.dieState = &object.AddComponent<Fendra::Player::States::Player_DieState>();
        }
        return fighter;
    }

    GameStateType State() const { return game->GetCurrentGameState()->GetGameStateType(); }

    GameManager* game = nullptr;
    FightingManager* fight = nullptr;
};

TEST_F(FightingManagerTest, EachFighterFindsTheOtherThroughTheManager) {
    // The cast brings both sides to the same base pointer type, so the comparison is between
    // addresses of the Fighter part.
    EXPECT_EQ(fight->PlayerController()->GetMyEnemy(), static_cast<Fighter*>(fight->Enemy()));
    EXPECT_EQ(fight->Enemy()->GetMyEnemy(), static_cast<Fighter*>(fight->PlayerController()));
}

TEST_F(FightingManagerTest, BothFightersFollowTheGameFlag) {
    EXPECT_FALSE(fight->IsGameOn());
    ASSERT_TRUE(game->StartGame());
    EXPECT_TRUE(fight->IsGameOn());
    EXPECT_TRUE(fight->PlayerController()->IsGameOn());
    EXPECT_TRUE(fight->Enemy()->IsGameOn());
    ASSERT_TRUE(game->Pause());
    EXPECT_TRUE(fight->Enemy()->IsGameOn()) << "a pause is still a game on";
    // Resumed before the loss, since a paused game is not decided until it goes on.
    game->UnPause();
    ASSERT_TRUE(game->LoseGame());
    EXPECT_FALSE(fight->PlayerController()->IsGameOn());
    EXPECT_FALSE(fight->Enemy()->IsGameOn());
}

TEST_F(FightingManagerTest, ADeathDecidesTheGameOnlyWhileOneIsOn) {
    // Both reports are ignored before the start: there is no game yet to win or lose.
    fight->OnEnemyDie();
    fight->OnPlayerDie();
    EXPECT_EQ(State(), GameStateType::PreGame);

    ASSERT_TRUE(game->StartGame());
    // The order matters here. The enemy's death wins the game, and the player's death right after
    // it must not turn the win into a loss.
    fight->OnEnemyDie();
    fight->OnPlayerDie();
    EXPECT_EQ(State(), GameStateType::Win) << "the second death finds the game already over";
}

TEST_F(FightingManagerTest, ADisabledManagerNoLongerFollowsTheFlag) {
    // Disabled before the game starts, so it misses the change and its flag stays false.
    fight->SetEnabled(false);
    ASSERT_TRUE(game->StartGame());
    EXPECT_FALSE(fight->IsGameOn());
    // The manager is destroyed while the game manager lives on. Winning afterwards must still
    // work, with no handler of the destroyed object left to be called.
    Engine::Destroy(fight->GetGameObject());
    RunFrames(1);
    ASSERT_TRUE(game->WinGame());
}

// One row of the suite: a label, the report to make, and the state it must lead to.
struct RefusedDeath {
    const char* death;
    // A pointer to a member function lets both deaths share one test body; it is called with ->*
    // on the manager.
    void (FightingManager::*report)();
    GameStateType decided;
};

// GoogleTest finds this by argument-dependent lookup and prints the label in its messages; without
// it the struct would appear as raw bytes.
void PrintTo(const RefusedDeath& c, std::ostream* out) { *out << c.death; }

class FightingManagerDeathTest : public FightingManagerTest,
                                 public ::testing::WithParamInterface<RefusedDeath> {};

TEST_P(FightingManagerDeathTest, ADeathRefusedDuringAPauseDecidesTheGameOnceWhenPlayResumes) {
    // Declared before the subscription whose handler refers to it, so on leaving the test the
    // subscription ends first.
    std::vector<GameStateType> entered;
    const Engine::Subscription changes = game->StateMachine().OnStateChanged.SubscribeScoped(
        [&](auto* current, auto*) { entered.push_back(current->GetGameStateType()); });
    ASSERT_TRUE(game->StartGame());
    ASSERT_TRUE(game->Pause());
    (fight->*GetParam().report)();
    // Two paused frames show that the manager does not decide while it waits.
    RunFrames(2);
    EXPECT_EQ(State(), GameStateType::Pause) << "a paused game is decided only once it resumes";

    ASSERT_TRUE(game->UnPause());
    // Several frames leave room for a second, unwanted decision to appear. The list is compared
    // whole, so the deciding state must have been entered exactly once.
    RunFrames(3);
    EXPECT_EQ(entered, (std::vector<GameStateType>{GameStateType::InGame, GameStateType::Pause,
                                                   GameStateType::InGame, GetParam().decided}));
}

// The last argument names the tests after the label. GoogleTest needs such names to be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Deaths, FightingManagerDeathTest,
    ::testing::Values(RefusedDeath{"Enemy", &FightingManager::OnEnemyDie, GameStateType::Win},
                      RefusedDeath{"Player", &FightingManager::OnPlayerDie, GameStateType::Lose}),
    [](const ::testing::TestParamInfo<RefusedDeath>& info) { return std::string(info.param.death); });

} // namespace
