#include "game/ui/PlayerUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "framework/gameloop/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerStamina.h"

namespace Fendra::Player {

void PlayerUI::OnEnable() {
    if (auto* manager = Vantor::Modules::GameLoop::GameManager::Instance()) {
        _gameOn = manager->IsGameOn().OnValueChanged.SubscribeScoped([this](bool isOn) {
            if (canvas) canvas->SetActive(isOn);
        });
    }
    PlayerStamina* stamina = playerController ? playerController->Stamina() : nullptr;
    if (!stamina) return;
    _failedToUse = stamina->OnFailedToUse.SubscribeScoped([this] { OnFailedToUse(); });
    _stateChanged = stamina->OnStateChanged.SubscribeScoped([this](PlayerStamina::State state) {
        if (overheatImage)
            overheatImage->GetGameObject().SetActive(state == PlayerStamina::State::Overheated);
    });
}

void PlayerUI::OnDisable() {
    _gameOn.Release();
    _failedToUse.Release();
    _stateChanged.Release();
}

void PlayerUI::OnFailedToUse() {
    if (!staminaSliderContainer) return;
    Engine::Transform& frame = staminaSliderContainer->GetTransform();
    Engine::TweenManager::Current().KillTweensOf(frame.GetGameObject());
    frame.SetLocalScale(glm::vec3(1.0f));
    Engine::PunchLocalScale(frame, glm::vec3(PunchScale), PunchDuration, 10, 1.0f);
}

void PlayerUI::Update() {
    PlayerStamina* stamina = playerController ? playerController->Stamina() : nullptr;
    if (!stamina || !staminaSlider || stamina->maxStamina <= 0.0f) return;
    staminaSlider->SetFillAmount(1.0f - stamina->CurrentStamina() / stamina->maxStamina);
}

} // namespace Fendra::Player
