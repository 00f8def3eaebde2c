/*
 * Runs the super punch as a wind-up, an answer and a completion. Entry starts the charge effects
 * and the wind-up animation, then passes the opponent a callback. The answer leads to Continue,
 * which releases the animator into the punch, and a later message leads to CompleteSuperPunch,
 * which unlocks the state and resets the attack cycle.
 */
#include "game/enemy/states/Enemy_SuperPunch.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "framework/modules/sound/SoundManager.h"
#include "game/core/GameSounds.h"
#include "game/core/TraceKinds.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyHand.h"
#include "game/enemy/EnemyWarningEffect.h"
#include "game/enemy/states/Enemy_AttackState.h"
#include "game/fighting/ISuperPunchListener.h"

namespace Fendra::EnemySystem {

void Enemy_SuperPunch::Awake() {
    RegisterMessage(CompleteMessage, [this](const std::any&) { CompleteSuperPunch(); });
}

void Enemy_SuperPunch::OnStateEnter(BaseState* fromState) {
    Fighter_BaseState::OnStateEnter(fromState);
    Core::TraceKinds::SuperPunch("start");
    if (chargeEffect) chargeEffect->Play(true);
    if (chargeSound) {
        const auto* sounds = Vantor::Modules::SoundSystem::SoundManager::Instance();
        // The charge has a source of its own, so the mute setting is copied at each start; with no
        // sound service or effects source it stays silent.
        chargeSound->SetMute(!sounds || !sounds->sfxAudioSource || sounds->sfxAudioSource->Muted());
        chargeSound->Play();
    }
    FightingSystem::Fighter* fighter = Fighter();
    if (fighter && fighter->Animator()) {
        fighter->Animator()->SetBool(SuperPunchParameter, true);
        // Played at once, not left to the parameter: an answer in this same frame must still find the
        // wind-up, whose end is what lets the punch go on.
        fighter->Animator()->CrossFade(WindupState, WindupBlend);
    }
    // From here CanExitState refuses, until CompleteSuperPunch clears the flag.
    _isAttacking = true;
    auto* listener =
        fighter ? dynamic_cast<FightingSystem::ISuperPunchListener*>(fighter->GetMyEnemy()) : nullptr;
    Engine::Transform& hand = rightHand ? rightHand->GetTransform() : GetTransform();
    // With no opponent, or one that cannot listen, nobody would ever answer, so the punch goes on
    // at once.
    if (!listener) {
        Continue(false);
        return;
    }
    // The callback holds a weak reference, since the listener may keep it longer than this object
    // lives.
    listener->StartListeningForSuperPunch(
        [self = Engine::WeakRef<Enemy_SuperPunch>(this)](bool value) {
            if (Enemy_SuperPunch* alive = self.Get()) alive->Continue(value);
        },
        hand);
}

void Enemy_SuperPunch::StopCharge() {
    if (chargeEffect) chargeEffect->Stop();
    if (chargeSound) chargeSound->Stop();
}

void Enemy_SuperPunch::OnStateExit(BaseState* toState) {
    Fighter_BaseState::OnStateExit(toState);
    // Continue normally stops the charge already; this covers leaving the state before an answer.
    StopCharge();
}

// The answer's value does not matter here: true and false both let the punch go on.
void Enemy_SuperPunch::Continue(bool /*value*/) {
    Core::TraceKinds::SuperPunch("continue");
    StopCharge();
    Core::Sounds::Play(Core::Sounds::EnemySwing);
    FightingSystem::Fighter* fighter = Fighter();
    if (fighter && fighter->Animator()) fighter->Animator()->SetBool(SuperPunchParameter, false);
}

void Enemy_SuperPunch::CompleteSuperPunch() {
    // A completion message outside a super punch, or a repeated one, must not reset the attack
    // cycle.
    if (!_isAttacking) return;
    _isAttacking = false;
    Core::TraceKinds::SuperPunch("complete");
    auto* enemy = dynamic_cast<Enemy*>(Fighter());
    if (enemy && enemy->AttackState()) enemy->AttackState()->Reset();
}

void Enemy_SuperPunch::Attack() {
    // The cool-down is not tested here; a caller that wants it respected asks CanAttack first.
    if (Fighter()) Fighter()->ChangeState(this);
}

} // namespace Fendra::EnemySystem
