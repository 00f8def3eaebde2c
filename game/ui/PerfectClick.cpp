/*
 * Runs one timing attempt at a time: Activate resets the state and starts the appearance, Update
 * moves the fill through its phases, and Click judges the scale the fill has at that moment. Click
 * is reached from a finger tap or from Update when the grow phase runs out. It clears _isWaiting
 * and hands the result out, while _isActive stays set until the fade-out tween calls Hide. Hide
 * frees the bar and starts the one request that ActivateWhenFree may have parked during the fade.
 */
#include "game/ui/PerfectClick.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/log/Contract.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/touch/TouchInput.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenProperty.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameSounds.h"
#include "game/core/TraceKinds.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Fendra::UI {
namespace {

constexpr glm::vec4 CorrectBorder{0.0f, 1.0f, 0.0f, 0.25f};
constexpr glm::vec4 MissedBorder{1.0f, 0.0f, 0.0f, 0.25f};
constexpr float AppearScale = 2.0f;
constexpr float DisappearScale = 1.5f;
constexpr float FillFadeSeconds = 0.2f;

Engine::Tween FadeGroup(Engine::CanvasGroup& group, float alpha, float duration) {
    return Engine::TweenProperty<&Engine::CanvasGroup::Alpha, &Engine::CanvasGroup::SetAlpha>(group, alpha,
                                                                                              duration);
}

} // namespace

void PerfectClick::Awake() {
    _camera = Engine::Camera::Main();
    GetGameObject().SetActive(false);
    // Without them it is not the scene's bar: a super punch finds none and counts as missed.
    if (!ENGINE_CONTRACT(canvasGroup && fillImage && borderImage && center,
                         "the timing bar needs its canvas group and its fill, border and centre pictures")) {
        SetEnabled(false);
        return;
    }
    _instance = this;
}

void PerfectClick::OnEnable() {
    // Without a touch input there is no subscription, and an attempt can still end by running out
    // of time.
    if (Engine::TouchInput* touch = Engine::TouchInput::Instance()) {
        _tap = touch->OnFingerTap.SubscribeScoped([this](const Engine::FingerTap& tap) { OnFingerTap(tap); });
    }
}

void PerfectClick::OnDisable() { _tap.Release(); }

void PerfectClick::ActivateWhenFree(Engine::Transform& target, std::function<void(bool)> completeCallback) {
    PerfectClick* bar = Instance();
    if (bar && !bar->IsActive()) {
        bar->Activate(target, std::move(completeCallback));
    } else if (bar && !bar->_isWaiting && !bar->_waitingCallback) {
        // There is a single place to wait, open while the bar is active but has already been
        // answered. The target is held weakly and looked up again in Hide, since it may be gone by
        // then.
        bar->_waitingTarget = &target.GetGameObject();
        bar->_waitingCallback = std::move(completeCallback);
    } else if (completeCallback) {
        completeCallback(false);
    }
}

void PerfectClick::Hide() {
    GetGameObject().SetActive(false);
    // Cleared before the parked request is started, because Activate returns at once while
    // _isActive is set and the request's callback would be lost.
    _isActive = false;
    if (!_waitingCallback) return;
    // The place is emptied before the request is started or refused, so it is free again by the
    // time the callback runs.
    std::function<void(bool)> waiting = std::exchange(_waitingCallback, nullptr);
    if (Engine::GameObject* target = std::exchange(_waitingTarget, {}).Get()) {
        Activate(target->GetTransform(), std::move(waiting));
    } else {
        waiting(false);
    }
}

void PerfectClick::Activate(Engine::Transform& target, std::function<void(bool)> completeCallback) {
    if (_isActive) return;
    _followTarget = &target.GetGameObject();
    _completeCallback = std::move(completeCallback);
    _isActive = true;

    center->SetEnabled(true);
    center->GetGameObject().SetActive(true);
    GetGameObject().SetActive(true);

    // Shrinks from twice the size to normal; fadeOutDuration times the appearance as well as the
    // disappearance.
    Engine::TweenLocalScale(GetTransform(), glm::vec3(1.0f), fadeOutDuration)
        .SetEase(Engine::Ease::OutSine)
        .From(glm::vec3(AppearScale));
    canvasGroup->SetAlpha(0.0f);
    FadeGroup(*canvasGroup, 1.0f, fadeOutDuration);

    _isWaiting = true;
    _timer = 0.0f;
    borderImage->SetColor(borderColor);
    center->SetColor(glm::vec4(1.0f));
    _scaleUp = false;
    // Restarts the lock on taps: with the defaults a tap counts once more than 0.5 s have passed,
    // halfway through the 1 s shrink.
    _coolDownTimer = 0.0f;
    // The frame this attempt starts in is drawn before the bar's next update, so the attempt's whole
    // starting look is set here: faded out, over its target, the fill at its start. The scene's first
    // bar would otherwise flash for a frame at full strength where it was built, and a later one would
    // start from the last attempt's place and fill.
    FollowTarget();
    ShowFill();
    fillImage->SetColor(fillColor.Evaluate(GetCurrentValue()));
}

void PerfectClick::Update() {
    const float deltaTime = Engine::Time::DeltaTime();
    _coolDownTimer += deltaTime;
    if (!_isWaiting) return;

    FollowTarget();
    _timer += deltaTime;
    ShowFill();

    // Must come before the timer is reset below: Click judges the fill at maxSize, where ShowFill
    // has just put it. With the defaults |1.0 − 0.25| = 0.75 is over the 0.1 allowed, a miss.
    if (_scaleUp && _timer >= duration) Click();
    if (_timer >= duration) {
        _timer = 0.0f;
        _scaleUp = !_scaleUp;
    }
    fillImage->SetColor(fillColor.Evaluate(GetCurrentValue()));
}

void PerfectClick::ShowFill() {
    const float x = std::clamp(_timer / duration, 0.0f, 1.0f);
    // Smoothstep, slow at both ends of the phase: a quarter of the way in, 3 · 0.0625 − 2 ·
    // 0.015625 = 0.15625, so with the defaults a shrinking fill stands at 1 − 0.8 · 0.15625 =
    // 0.875.
    const float eased = 3.0f * x * x - 2.0f * x * x * x;
    const float from = _scaleUp ? minSize : maxSize;
    const float to = _scaleUp ? maxSize : minSize;
    fillImage->GetTransform().SetLocalScale(glm::vec3(from + (to - from) * eased));
}

void PerfectClick::FollowTarget() {
    Engine::GameObject* target = _followTarget.Get();
    if (!_camera) _camera = Engine::Camera::Main();
    auto* parent = area ? dynamic_cast<Engine::RectTransform*>(area->Parent()) : nullptr;
    // With the target gone the bar stays where it was last placed, and the attempt runs on.
    if (!target || !_camera || !parent) return;
    glm::vec2 screen(_camera->WorldToScreenPoint(target->GetTransform().Position()));
    if (keepBelow) {
        const float height = area->ScreenRect().Size().y;
        // The area's own height gives the canvas's scale: 200 units drawn 400 pixels high make 2
        // pixels a unit, so rings 30 units beyond the area give a reach of 200 + 60 = 260 pixels
        // from its centre.
        const float pixelsPerUnit = area->SizeDelta().y > 0.0f ? height / area->SizeDelta().y : 0.0f;
        const float reach = 0.5f * height + ringsBeyondArea * pixelsPerUnit;
        screen.y = std::min(screen.y, keepBelow->ScreenRect().min.y - reach);
    }
    if (const auto local = parent->ScreenPointToLocal(screen)) area->SetAnchoredPosition(*local);
}

void PerfectClick::OnFingerTap(const Engine::FingerTap&) {
    if (_isWaiting && CanClick()) Click();
}

bool PerfectClick::Click() {
    Engine::TweenProperty<&Engine::Image::Color, &Engine::Image::SetColor>(*fillImage, glm::vec4(0.0f),
                                                                           FillFadeSeconds);
    const bool result = IsCorrect();
    // Cleared before the event and the callback run, so that a new request made inside them
    // through ActivateWhenFree is parked for the end of the fade instead of being refused.
    _isWaiting = false;
    if (Engine::FeedbackPlayer* feedback = result ? correctFeedbacks : incorrectFeedbacks) feedback->Play();
    Core::Sounds::Play(result ? Core::Sounds::TimingSuccess : Core::Sounds::TimingMiss);

    FadeGroup(*canvasGroup, 0.0f, fadeOutDuration).OnComplete([this] { Hide(); });
    Engine::TweenLocalScale(GetTransform(), glm::vec3(DisappearScale), fadeOutDuration);
    borderImage->SetColor(result ? CorrectBorder : MissedBorder);

    Core::TraceKinds::PerfectClick(result);
    OnAnswered.Invoke(result);
    if (_completeCallback) _completeCallback(result);
    return result;
}

float PerfectClick::FillScale() const { return fillImage->GetTransform().LocalScale().x; }

// Reads the scale set on the picture, so the answer matches what is shown. With the defaults the
// window is 0.15 to 0.35, of which the fill passes through 0.2 to 0.35.
bool PerfectClick::IsCorrect() const { return std::abs(FillScale() - perfectSize) <= perfectSizeOffset; }

// Needs maxSize to differ from minSize; with the defaults a scale of 0.6 gives 0.4 / 0.8 = 0.5.
float PerfectClick::GetCurrentValue() const { return std::abs(FillScale() - minSize) / (maxSize - minSize); }

} // namespace Fendra::UI
