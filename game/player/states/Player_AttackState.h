#pragma once
// The player's punches. Taps punch with the hands in turn (the first punch of a scene is a left one);
// a normal punch costs attackStamina and is refused while the gauge is overheated, a forced one (the
// counter to a super punch) is neither refused nor charged and stuns the enemy when it connects. No
// punch starts, or costs anything, when the fighter's state machine refuses this state (a dead player).
//
// A punch may interrupt the one playing once minAttackDurationNormalized of its animation has played,
// and not before that animation has reported its start (StartAttackAnimation, from its state hook). The
// punch animations call the impact handlers, which test a sphere around the hand against hitLayer and
// hit the opponent with the power upgrade's damage; a hit that takes health pays the reward upgrade's
// value into the money wallet and plays the hand's feedback.
//
// Trace: "punch" when a punch starts (hand, clip, stamina spent, forced) and "punch_impact" at each
// impact (hand, whether it connected, the damage dealt and taken, the reward paid).

#include "engine/animation/Animator.h"
#include "engine/physics/LayerMask.h"
#include "game/FendraFwd.h"
#include "game/fighting/states/Fighter_BaseState.h"
#include "game/player/TapRefusal.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Fendra::Player::States {

class Player_AttackState final : public FightingSystem::States::Fighter_BaseState {
public:
    static constexpr std::uint32_t AttackSpeed = Engine::Animator::StringToHash("AttackSpeed");
    // The radius of the sphere a hand tests at impact.
    static constexpr float HitRadius = 0.25f;

    float attackStamina = 20.0f;
    Engine::LayerMask hitLayer;
    Player::AttackComboAction* rightHandCombo = nullptr;
    Player::AttackComboAction* leftHandCombo = nullptr;
    Player::PlayerHand* rightHand = nullptr;
    Player::PlayerHand* leftHand = nullptr;
    float minAttackDurationNormalized = 0.6f;
    // Into a punch, as a fraction of the length of the animation state playing.
    float crossFade = 0.05f;

    std::string_view StateClassName() const override { return "Player_AttackState"; }
    bool IsAnimating() const { return _isAnimating; }

    using Fighter_BaseState::Initialize;
    // Keeps the fighter as a player; none when it is not one.
    void Initialize(Machine* vantorStateMachine, FightingSystem::Fighter* fighter) override;

    // The next hand in turn; `forceStun` makes it a forced punch, and the next one to connect stuns.
    // True when a punch started.
    bool AttackAuto(bool forceStun);
    bool AttackRight();
    bool AttackLeft();
    bool CanAttack();
    // Why a normal punch cannot start now, in the order CanAttack asks; none when it can. Asking tells
    // nobody, unlike CanAttack, whose stamina check shows an overheated gauge's refusal.
    std::optional<Player::TapRefusal> AttackRefusal() const;
    void StartAttackAnimation() { _isAnimating = true; }
    // Back to idle, as the idle animation starts.
    void EndAttackAnimation();

    void OnPunchHitRightHandAnimationEvent();
    void OnPunchHitLeftHandAnimationEvent();

    void Awake() override;

private:
    enum class Hand { Right, Left };

    bool Attack(Hand hand);
    // The punch playing has not played minAttackDurationNormalized yet, or has not reported its start.
    bool IsTooEarly() const;
    void PunchHit(Hand hand);
    Player::AttackComboAction* ComboOf(Hand hand) const;
    Player::PlayerHand* HandOf(Hand hand) const;

    Player::PlayerController* _playerController = nullptr;
    bool _isRightAttackTime = false;
    bool _isAnimating = false;
    bool _forceStun = false;
};

} // namespace Fendra::Player::States
