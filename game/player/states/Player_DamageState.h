#pragma once
// The player's reaction to a hit that hurts without killing: the animation "Player Damage" and the
// sound "Hit Taken" play on entry, however the state was entered, and the state cannot be left until
// the animation reports its end ("OnDamageAnimationCompleted"). A death that came while the state could
// not be left takes effect then: the player goes into its die state at once.

#include "game/FendraFwd.h"
#include "game/fighting/DamageData.h"
#include "game/fighting/states/Fighter_BaseState.h"

#include <string_view>

namespace Fendra::Player::States {

class Player_DamageState final : public FightingSystem::States::Fighter_BaseState {
public:
    static constexpr const char* AnimationState = "Player Damage";

    std::string_view StateClassName() const override { return "Player_DamageState"; }
    bool IsDamaging() const { return _isDamaging; }

    using Fighter_BaseState::Initialize;
    // Keeps the fighter as a player; none when it is not one.
    void Initialize(Machine* vantorStateMachine, FightingSystem::Fighter* fighter) override;
    void OnStateEnter(BaseState* fromState) override;
    bool CanExitState(BaseState* toState) override;
    void OnDamageAnimationCompleted();
    // Not used by the game: the controller changes state itself.
    void Damage(const FightingSystem::DamageResultData& damageResultData);

    void Awake() override;

private:
    Player::PlayerController* _playerController = nullptr;
    bool _isDamaging = false;
};

} // namespace Fendra::Player::States
