#include "game/enemy/states/Enemy_SuperPunch.h"

#include "engine/core/Transform.h"
#include "game/core/GameSounds.h"
#include "game/core/TraceKinds.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyHand.h"
#include "game/enemy/states/Enemy_AttackState.h"
#include "game/fighting/ISuperPunchListener.h"

namespace Fendra::EnemySystem {

void Enemy_SuperPunch::Awake() {
    RegisterMessage(CompleteMessage, [this](const std::any&) { CompleteSuperPunch(); });
}

void Enemy_SuperPunch::OnStateEnter(BaseState* fromState) {
    Fighter_BaseState::OnStateEnter(fromState);
    Core::TraceKinds::SuperPunch("start");
    Core::Sounds::Play(Core::Sounds::SuperPunchCharge);
    FightingSystem::Fighter* fighter = Fighter();
    if (fighter && fighter->Animator()) {
        fighter->Animator()->SetBool(SuperPunchParameter, true);
        // Played at once, not left to the parameter: an answer in this same frame must still find the
        // wind-up, whose end is what lets the punch go on.
        fighter->Animator()->CrossFade(WindupState, WindupBlend);
    }
    _isAttacking = true;
    auto* listener =
        fighter ? dynamic_cast<FightingSystem::ISuperPunchListener*>(fighter->GetMyEnemy()) : nullptr;
    Engine::Transform& hand = rightHand ? rightHand->GetTransform() : GetTransform();
    if (!listener) {
        Continue(false);
        return;
    }
    listener->StartListeningForSuperPunch(
        [self = Engine::WeakRef<Enemy_SuperPunch>(this)](bool value) {
            if (Enemy_SuperPunch* alive = self.Get()) alive->Continue(value);
        },
        hand);
}

void Enemy_SuperPunch::Continue(bool /*value*/) {
    Core::TraceKinds::SuperPunch("continue");
    FightingSystem::Fighter* fighter = Fighter();
    if (fighter && fighter->Animator()) fighter->Animator()->SetBool(SuperPunchParameter, false);
}

void Enemy_SuperPunch::CompleteSuperPunch() {
    if (!_isAttacking) return;
    _isAttacking = false;
    Core::TraceKinds::SuperPunch("complete");
    auto* enemy = dynamic_cast<Enemy*>(Fighter());
    if (enemy && enemy->AttackState()) enemy->AttackState()->Reset();
}

void Enemy_SuperPunch::Attack() {
    if (Fighter()) Fighter()->ChangeState(this);
}

} // namespace Fendra::EnemySystem
