#pragma once
// The player's fighter: its states, actions, stamina, two hands and the four upgrades that scale its
// health, stamina, punch power and reward.
//
// Creation, in order: the upgrades are set up (health, power, stamina, reward), the hand skins are
// loaded and both hands dressed, stamina and health take their upgrades' values, the fighter's own
// set-up runs (the idle state is entered), the other states are initialised (attack, dodge, damage,
// die, enemy listener), every action is set up and the animation-state hooks are attached to the
// animator. While enabled, raising the health or stamina upgrade refills it to the new maximum.
//
// A hit that hurts without killing puts the player in its damage state; a dodging player cannot be
// hit. Each frame runs the fighter's step, then every action's cool-down.
//
// The enemy's super punch asks the player to answer through StartListeningForSuperPunch: the player
// listens (taps no longer punch), the timing bar shows over the punching hand, and its answer lets the
// punch go on; a tap in time first makes the player dodge and counter with a forced, stunning punch.

#include "engine/EngineFwd.h"
#include "engine/events/Event.h"
#include "game/FendraFwd.h"
#include "game/fighting/Fighter.h"
#include "game/fighting/ISuperPunchListener.h"
#include "game/player/PlayerAnimationHooks.h"

#include <functional>
#include <string_view>
#include <vector>

namespace Fendra::Player {

class PlayerController final : public FightingSystem::Fighter, public FightingSystem::ISuperPunchListener {
public:
    Player::PlayerSkin* playerSkin = nullptr;
    PlayerHand* rightHand = nullptr;
    PlayerHand* leftHand = nullptr;
    PlayerStamina* stamina = nullptr;
    // The attack combos and the two dodges.
    std::vector<PlayerAction*> allActions;
    States::Player_AttackState* attackState = nullptr;
    States::Player_DodgeState* dodgeState = nullptr;
    States::Player_DamageState* damageState = nullptr;
    States::Player_DieState* dieState = nullptr;
    States::Player_EnemyListener* playerEnemyListener = nullptr;
    Core::UpgradeValue* healthUpgradeValue = nullptr;
    Core::UpgradeValue* rewardUpgradeValue = nullptr;
    Core::UpgradeValue* powerUpgradeValue = nullptr;
    Core::UpgradeValue* staminaUpgradeValue = nullptr;

    PlayerStamina* Stamina() const { return stamina; }
    States::Player_AttackState* AttackState() const { return attackState; }
    States::Player_DodgeState* DodgeState() const { return dodgeState; }
    States::Player_DamageState* DamageState() const { return damageState; }
    States::Player_DieState* DieState() const { return dieState; }
    States::Player_EnemyListener* PlayerEnemyListener() const { return playerEnemyListener; }
    Core::UpgradeValue* HealthUpgradeValue() const { return healthUpgradeValue; }
    Core::UpgradeValue* RewardUpgradeValue() const { return rewardUpgradeValue; }
    Core::UpgradeValue* PowerUpgradeValue() const { return powerUpgradeValue; }
    // From the start of the enemy's super punch until the player's answer to it is over.
    bool IsListening() const { return _isListening; }

    std::string_view FighterName() const override { return "Player"; }
    FightingSystem::Fighter* GetMyEnemy() override;
    // False while a dodge protects the player (Player_DodgeState::IsProtecting), and after a super punch
    // answered in time until the enemy leaves that super punch: its impact, however late a long frame
    // makes it, is the one the escape dodged.
    bool CanDamage() const override;
    FightingSystem::DamageResultData Damage(const FightingSystem::DamageData& damageData) override;

    // The timing bar shows over `hand`; without one in the scene the answer is a miss at once.
    void StartListeningForSuperPunch(std::function<void(bool)> continueSuperPunch,
                                     Engine::Transform& hand) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    // The player does not drive "X" and "Z".
    void HandleLocomotionAnimation() override {}

private:
    void OnSuperPunchAnswered(bool success);

    bool _isListening = false;
    // The opponent and its state as a super punch was answered in time; none otherwise.
    FightingSystem::Fighter* _escapedFrom = nullptr;
    const FightingSystem::States::Fighter_BaseState* _escapedState = nullptr;
    Engine::Subscription _healthLevelChanged;
    Engine::Subscription _staminaLevelChanged;
    PlayerAttackAnimation _attackAnimation;
    PlayerDodgeAnimation _dodgeAnimation;
    PlayerIdleAnimation _idleAnimation;
};

} // namespace Fendra::Player
