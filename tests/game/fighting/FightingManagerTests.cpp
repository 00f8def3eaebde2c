/*
 * Checks the fighting manager with two bare fighters in place of a real player and enemy. SetUp
 * builds the game manager, the fighting manager and both fighters, and the tests then step the
 * game through its states. They watch the game-on flag reach the fighters and reported deaths
 * decide the game.
 */
#include "framework/core/ActionEvent.h"
#include "framework/gameloop/GameManager.h"
#include "game/fighting/Fighter.h"
#include "game/fighting/FightingManager.h"
#include "game/fighting/Health.h"
#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace {

using Fendra::FightingSystem::Fighter;
using Fendra::FightingSystem::FightingManager;
using Fendra::FightingSystem::States::Fighter_IdleState;
using Vantor::Modules::GameLoop::GameManager;
using Vantor::Modules::GameLoop::States::GameStateType;

// The least that makes Fighter concrete. MakeFighter leaves the opponent null, so these fighters
// have no enemy.
class StandingFighter final : public Fighter {
public:
    Fighter* opponent = nullptr;
    Fighter* GetMyEnemy() override { return opponent; }
};

class FightingManagerTest : public Fendra::Testing::RuntimeFixture {
protected:
    void SetUp() override {
        // Event state is shared beyond one scene, so it is cleared before a test builds its scene
        // and again after the scene is torn down.
        Vantor::Core::ActionEvent::ResetForTests();
        LoadScene("Fight", [this](Engine::Scene& scene) {
            game = &scene.CreateGameObject("Game Manager").AddComponent<GameManager>();
            fight = &scene.CreateGameObject("Fight").AddComponent<FightingManager>();
            fight->playerController = &MakeFighter(scene, "Player");
            fight->enemy = &MakeFighter(scene, "Enemy");
        });
    }
    void TearDown() override {
        RuntimeFixture::TearDown();
        Vantor::Core::ActionEvent::ResetForTests();
    }

    // The health and the idle state go on the same object as the fighter, and the idle state is
    // wired by hand.
    Fighter& MakeFighter(Engine::Scene& scene, const char* name) {
        Engine::GameObject& object = scene.CreateGameObject(name);
        object.AddComponent<Fendra::FightingSystem::Health>();
        auto& fighter = object.AddComponent<StandingFighter>();
        fighter.idleState = &object.AddComponent<Fighter_IdleState>();
        return fighter;
    }

    GameStateType State() const { return game->GetCurrentGameState()->GetGameStateType(); }

    GameManager* game = nullptr;
    FightingManager* fight = nullptr;
};

TEST_F(FightingManagerTest, BothFightersFollowTheGameFlag) {
    EXPECT_FALSE(fight->IsGameOn());
    ASSERT_TRUE(game->StartGame());
    EXPECT_TRUE(fight->IsGameOn());
    // The manager was given the fighters as plain pointers, and both must report the same flag as
    // the manager itself.
    EXPECT_TRUE(fight->PlayerController()->IsGameOn());
    EXPECT_TRUE(fight->Enemy()->IsGameOn());
    ASSERT_TRUE(game->Pause());
    EXPECT_TRUE(fight->Enemy()->IsGameOn()) << "a pause is still a game on";
    // The pause is lifted before the loss, so the game is decided from running play.
    game->UnPause();
    ASSERT_TRUE(game->LoseGame());
    EXPECT_FALSE(fight->PlayerController()->IsGameOn());
    EXPECT_FALSE(fight->Enemy()->IsGameOn());
}

TEST_F(FightingManagerTest, ADeathDecidesTheGameOnlyWhileOneIsOn) {
    fight->OnEnemyDie();
    fight->OnPlayerDie();
    EXPECT_EQ(State(), GameStateType::PreGame);

    ASSERT_TRUE(game->StartGame());
    // The first report ends the game with a win; the second comes when no game is on and changes
    // nothing.
    fight->OnEnemyDie();
    fight->OnPlayerDie();
    EXPECT_EQ(State(), GameStateType::Win) << "the second death finds the game already over";
}

TEST_F(FightingManagerTest, ADisabledManagerNoLongerFollowsTheFlag) {
    // Switched off before the start, so the change to a running game never reaches its flag.
    fight->SetEnabled(false);
    ASSERT_TRUE(game->StartGame());
    EXPECT_FALSE(fight->IsGameOn());
    // With the manager gone, the game manager must still be able to finish the game.
    Engine::Destroy(fight->GetGameObject());
    RunFrames(1);
    ASSERT_TRUE(game->WinGame());
}

} // namespace
