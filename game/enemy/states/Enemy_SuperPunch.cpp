#include "game/enemy/states/Enemy_SuperPunch.h"

#include "engine/core/Transform.h"
#include "game/core/GameSounds.h"
#include "game/core/TraceKinds.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyHand.h"
#include "game/enemy/states/Enemy_AttackState.h"
#include "game/player/PlayerController.h"

namespace Fendra::EnemySystem {

void Enemy_SuperPunch::Awake() {
    RegisterMessage(CompleteMessage, [this](const std::any&) { CompleteSuperPunch(); });
}

void Enemy_SuperPunch::OnDestroy() { *_self = nullptr; }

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
    auto* player = fighter ? dynamic_cast<Player::PlayerController*>(fighter->GetMyEnemy()) : nullptr;
    Engine::Transform& hand = rightHand ? rightHand->GetTransform() : GetTransform();
    if (!player) {
        Continue(false);
        return;
    }
    player->StartListeningForSuperPunch(
        [self = std::weak_ptr<Enemy_SuperPunch*>(_self)](bool value) {
            if (auto alive = self.lock(); alive && *alive) (*alive)->Continue(value);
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
