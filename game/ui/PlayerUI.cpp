/*
 * Turns the player's stamina into a heat gauge: Update reads the stamina and writes the fill's
 * amount and colour, while events drive the canvas, the overheat mark and the reaction to a failed
 * use. OnFailedToUse sets _flash to 1 and punches the frame; Update runs _flash down and mixes the
 * flash colour over the fill and the frame. _overheatedFor is the phase of the pulse in FillColor,
 * so Update brings it up to date before asking for the colour.
 */
#include "game/ui/PlayerUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Contract.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "framework/gameloop/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerStamina.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/gtc/constants.hpp>

namespace Fendra::Player {

void PlayerUI::Awake() {
    if (!ENGINE_CONTRACT(playerController && playerController->Stamina() && staminaSlider,
                         "the player's display needs the player, its stamina and the gauge's fill"))
        SetEnabled(false);
}

void PlayerUI::OnEnable() {
    if (auto* manager = Vantor::Modules::GameLoop::GameManager::Instance()) {
        _gameOn = manager->IsGameOn().OnValueChanged.SubscribeScoped([this](bool isOn) {
            if (canvas) canvas->SetActive(isOn);
        });
    }
    // The frame's resting colour is taken from the picture, since Update keeps writing mixes of it
    // back.
    if (staminaSliderContainer) _frameColor = staminaSliderContainer->Color();
    PlayerStamina* stamina = playerController->Stamina();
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
    _flash = 1.0f;
    if (!staminaSliderContainer) return;
    Engine::Transform& frame = staminaSliderContainer->GetTransform();
    // Ends an earlier punch and restores the scale, so repeated failures each start from the
    // frame's normal size.
    Engine::TweenManager::Current().KillTweensOf(frame.GetGameObject());
    frame.SetLocalScale(glm::vec3(1.0f));
    Engine::PunchLocalScale(frame, glm::vec3(PunchScale), PunchDuration, 10, 1.0f);
}

void PlayerUI::Update() {
    PlayerStamina* stamina = playerController->Stamina();
    // Guards the division below; without a maximum the gauge keeps its last look.
    if (stamina->maxStamina <= 0.0f) return;
    // The share spent: 30 left of 100 gives a heat of 0.7.
    const float heat = 1.0f - stamina->CurrentStamina() / stamina->maxStamina;
    staminaSlider->SetFillAmount(heat);
    const float deltaTime = Engine::Time::DeltaTime();
    // Falls in a straight line and stops at 0: 0.07 s after a failed use, 0.07 / 0.35 = 0.2 is
    // gone and 0.8 is left.
    _flash = std::max(0.0f, _flash - deltaTime / FlashDuration);
    const bool overheated = stamina->CurrentState() == PlayerStamina::State::Overheated;
    _overheatedFor = overheated ? _overheatedFor + deltaTime : 0.0f;
    staminaSlider->SetColor(glm::mix(FillColor(*stamina, heat), flashColor, _flash));
    if (staminaSliderContainer) staminaSliderContainer->SetColor(glm::mix(_frameColor, flashColor, _flash));
}

glm::vec4 PlayerUI::FillColor(const PlayerStamina& stamina, float heat) const {
    if (stamina.CurrentState() != PlayerStamina::State::Overheated) return heatColors.Evaluate(heat);
    // Between the hot colour and the overheat colour, so that the cooling gauge never reads as calm.
    const float pulse = 0.5f + 0.5f * std::cos(_overheatedFor * OverheatPulseRate * glm::two_pi<float>());
    return glm::mix(heatColors.Evaluate(1.0f), overheatColor, pulse);
}

} // namespace Fendra::Player
