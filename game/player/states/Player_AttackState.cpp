/*
 * Runs the player's punches from request to impact. AttackAuto picks the hand; Attack checks
 * CanAttack, enters the state, charges the gauge and fades into the clip; the clip's impact
 * message then reaches PunchHit, which tests the hand's sphere and deals the damage.
 * StartAttackAnimation and EndAttackAnimation switch _isAnimating, which IsTooEarly reads to time
 * the next punch. _forceStun joins both halves: AttackAuto sets it, the checks and the cost read
 * it, and only a connecting hit clears it. Without a player's fighter from Initialize, no punch
 * starts.
 */
#include "game/player/states/Player_AttackState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Contract.h"
#include "engine/physics/Physics.h"
#include "framework/modules/wallet/Wallet.h"
#include "framework/modules/wallet/WalletsManager.h"
#include "framework/shared/SaturateToInt.h"
#include "game/core/GameSounds.h"
#include "game/core/TraceKinds.h"
#include "game/core/UpgradeValue.h"
#include "game/player/AttackAction.h"
#include "game/player/AttackComboAction.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerHand.h"
#include "game/player/PlayerStamina.h"
#include "game/player/states/Player_DamageState.h"
#include "game/player/states/Player_DodgeState.h"

namespace Fendra::Player::States {
namespace {

std::string_view HandName(bool right) { return right ? "Right" : "Left"; }

} // namespace

void Player_AttackState::Awake() {
    // The two message names must match what the punch animations send, or the punch plays without
    // ever testing for a hit.
    RegisterMessage("OnPunchHitRightHandAnimationEvent",
                    [this](const std::any&) { OnPunchHitRightHandAnimationEvent(); });
    RegisterMessage("OnPunchHitLeftHandAnimationEvent",
                    [this](const std::any&) { OnPunchHitLeftHandAnimationEvent(); });
}

void Player_AttackState::Initialize(Machine* vantorStateMachine, FightingSystem::Fighter* fighter) {
    Fighter_BaseState::Initialize(vantorStateMachine, fighter);
    _playerController = dynamic_cast<Player::PlayerController*>(fighter);
    ENGINE_CONTRACT(_playerController, "the punch state belongs to the player's fighter");
}

bool Player_AttackState::AttackAuto(bool forceStun) {
    // Raised here but never lowered: after a forced punch that missed, AttackAuto(false) still
    // throws a free punch that stuns if it connects.
    if (forceStun) _forceStun = true;
    const bool started = _isRightAttackTime ? AttackRight() : AttackLeft();
    // The turn passes only when a punch started: if a left starts and the right is then refused,
    // the next tap tries the right again.
    if (started) _isRightAttackTime = !_isRightAttackTime;
    return started;
}

bool Player_AttackState::AttackRight() { return Attack(Hand::Right); }

bool Player_AttackState::AttackLeft() { return Attack(Hand::Left); }

// Asks in the same order as AttackRefusal; change both together, or the reason reported no longer
// matches the real refusal.
bool Player_AttackState::CanAttack() {
    if (!_playerController) return false;
    if (_playerController->DodgeState()->IsActive() || _playerController->DamageState()->IsDamaging())
        return false;
    // Asked even for a forced punch: an overheated gauge shows the refusal it would have made.
    if (!_playerController->Stamina()->CanUse(attackStamina) && !_forceStun) return false;
    return !IsTooEarly();
}

std::optional<Player::TapRefusal> Player_AttackState::AttackRefusal() const {
    using Player::TapRefusal;
    if (!_playerController) return TapRefusal::NotInPlay;
    if (_playerController->DodgeState()->IsActive()) return TapRefusal::Dodging;
    if (_playerController->DamageState()->IsDamaging()) return TapRefusal::Damaged;
    if (_playerController->Stamina()->CurrentState() == Player::PlayerStamina::State::Overheated &&
        !_forceStun)
        return TapRefusal::Overheated;
    if (IsTooEarly()) return TapRefusal::TooEarly;
    return std::nullopt;
}

// Outside this state there is no punch to cut short. Inside it, a punch that has not reported its
// start, or a missing animator, counts as too early and holds the next punch back.
bool Player_AttackState::IsTooEarly() const {
    if (!IsActive()) return false;
    if (!_isAnimating) return true;
    Engine::Animator* animator = _playerController->Animator();
    if (!animator) return true;
    // While the punch still blends in, the animator's current state is the one it leaves.
    const Engine::AnimatorStateInfo punch = animator->IsInTransition(0)
                                                ? animator->GetNextAnimatorStateInfo(0)
                                                : animator->GetCurrentAnimatorStateInfo(0);
    // With a minimum of 0.6, a punch at 0.59 of its clip still blocks the next one, and at 0.6 it
    // lets it through.
    return punch.normalizedTime < minAttackDurationNormalized;
}

bool Player_AttackState::Attack(Hand hand) {
    Player::AttackComboAction* combo = ComboOf(hand);
    // The combo is tested first, so a hand without one returns before CanAttack can raise the
    // gauge's refusal.
    if (!combo || !CanAttack()) return false;
    Player::AttackAction* punch = combo->GetRandomAttack();
    if (!punch) return false;
    // A punch that follows a punch stays in this state; any other refusal (a dead player's final state)
    // starts nothing and costs nothing.
    const auto entered = _playerController->ChangeState(this);
    using Vantor::Modules::StateMachineSystem::SetStateResultType;
    if (entered != SetStateResultType::Successful && entered != SetStateResultType::SameState) return false;
    const bool forced = _forceStun;
    const float spent = forced ? 0.0f : attackStamina;
    // Charged only once the state change is accepted. From a gauge of 100 at a cost of 20, five
    // punches with no refill between them leave 0, which overheats it.
    if (!forced) _playerController->Stamina()->Use(attackStamina);
    punch->SetIsLastAttack(false);
    if (Engine::Animator* animator = _playerController->Animator()) {
        animator->SetFloat(AttackSpeed, punch->AttackSpeed());
        animator->CrossFade(punch->ClipName(), crossFade);
    }
    Core::TraceKinds::Punch(HandName(hand == Hand::Right), punch->ClipName(), spent, forced);
    Core::Sounds::Play(Core::Sounds::PunchWhoosh);
    return true;
}

void Player_AttackState::EndAttackAnimation() {
    // Lowered so that the next punch counts as too early until its own animation reports its
    // start.
    _isAnimating = false;
    if (_playerController) _playerController->ChangeState(_playerController->IdleState());
}

void Player_AttackState::OnPunchHitRightHandAnimationEvent() { PunchHit(Hand::Right); }

void Player_AttackState::OnPunchHitLeftHandAnimationEvent() { PunchHit(Hand::Left); }

void Player_AttackState::PunchHit(Hand hand) {
    Player::PlayerHand* playerHand = HandOf(hand);
    if (!_playerController || !playerHand) return;
    const std::string_view handName = HandName(hand == Hand::Right);
    Engine::Transform& handTransform = playerHand->GetTransform();
    const glm::vec3 handPosition = handTransform.Position();
    FightingSystem::Fighter* opponent = _playerController->GetMyEnemy();
    if (!opponent || !Engine::Physics::CheckSphere(handPosition, HitRadius, hitLayer)) {
        Core::TraceKinds::PunchImpact(handName, false, 0.0, 0.0, 0);
        return;
    }
    const Core::UpgradeValue* power = _playerController->PowerUpgradeValue();
    FightingSystem::DamageData hit;
    hit.DamageAmount = power ? power->GetValue() : 0.0f;
    hit.Source = &handTransform;
    hit.DamagePoint = handPosition;
    hit.Stun = _forceStun;
    // Cleared after the hit has copied it and before Damage runs, so whatever reacts to the damage
    // no longer sees a forced punch pending.
    _forceStun = false;
    const FightingSystem::DamageResultData result = opponent->Damage(hit);
    Core::Sounds::Play(result.ActualDamageAmount > 0.0f ? Core::Sounds::PunchImpact
                                                        : Core::Sounds::BlockedHit);
    int reward = 0;
    // The damage taken decides, not the damage dealt: a hit of 10 that comes back as 0 gives no
    // hand feedback and pays nothing.
    if (result.ActualDamageAmount > 0.0f) {
        playerHand->DamageTime();
        const Core::UpgradeValue* rewardValue = _playerController->RewardUpgradeValue();
        auto* wallets = Vantor::Modules::WalletSystem::WalletsManager::Instance();
        if (rewardValue && wallets && wallets->Money()) {
            reward = Vantor::Shared::TruncateToInt(rewardValue->GetValue());
            wallets->Money()->Add(reward);
        }
    }
    Core::TraceKinds::PunchImpact(handName, true, hit.DamageAmount, result.ActualDamageAmount, reward);
}

Player::AttackComboAction* Player_AttackState::ComboOf(Hand hand) const {
    return hand == Hand::Right ? rightHandCombo : leftHandCombo;
}

Player::PlayerHand* Player_AttackState::HandOf(Hand hand) const {
    return hand == Hand::Right ? rightHand : leftHand;
}

} // namespace Fendra::Player::States
