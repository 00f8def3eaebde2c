#pragma once
// The timing bar of the enemy's super punch. Activated over the punching hand, its fill shrinks from
// maxSize to minSize and grows back, one `duration` each way; a tap while the fill is within
// perfectSizeOffset of perfectSize is correct. With no tap the attempt ends as a miss at the end of the
// grow phase. The result goes to the caller's callback, once.
//
//   hidden → Activate → waiting (shrink, then grow) → Click (tap or end of the grow) → fading out →
//   hidden
//
// Everything, its timers and its tweens, follows the game's time scale. There is one bar, reached
// through Instance.

#include "engine/EngineFwd.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/ui/Gradient.h"

#include <functional>
#include <glm/vec4.hpp>

namespace Fendra::UI {

class PerfectClick final : public Engine::Component {
public:
    static PerfectClick* Instance() { return _instance.Get(); }

    Engine::CanvasGroup* canvasGroup = nullptr;
    float coolDownTime = 0.5f;
    float fadeOutDuration = 0.5f;
    float minSize = 0.2f;
    float maxSize = 1.0f;
    float perfectSize = 0.25f;
    float perfectSizeOffset = 0.1f;
    float duration = 1.0f;
    Engine::Image* fillImage = nullptr;
    Engine::Image* borderImage = nullptr;
    Engine::Image* center = nullptr;
    // Placed over the target each frame; its anchors sit at its parent's pivot, as they do by default.
    // Its rectangle is the fill's at full size.
    Engine::RectTransform* area = nullptr;
    // When set, the bar is held whole below this element (the health bars along the top), however high
    // the target rises on the screen; its rings reach `ringsBeyondArea` of the area's units past the area.
    Engine::RectTransform* keepBelow = nullptr;
    float ringsBeyondArea = 0.0f;
    glm::vec4 borderColor{1.0f};
    Engine::Gradient fillColor;
    Engine::FeedbackPlayer* correctFeedbacks = nullptr;
    Engine::FeedbackPlayer* incorrectFeedbacks = nullptr;
    // Raised by Click with the result, before the caller's callback: the moment the bar stops waiting.
    Engine::Event<bool> OnAnswered;

    bool IsWaiting() const { return _isWaiting; }
    bool IsActive() const { return _isActive; }

    // Ignored while a bar is shown, fading out included; its running attempt keeps its callback.
    void Activate(Engine::Transform& target, std::function<void(bool)> completeCallback);
    // Shows the scene's bar over `target`: at once when it is hidden, or, while it still fades out an
    // earlier attempt, as soon as that is over. The callback runs once either way: without a bar, for a
    // second attempt waiting behind one already waiting, or when the target is gone by the time the bar
    // is free, the answer is a miss at once.
    static void ActivateWhenFree(Engine::Transform& target, std::function<void(bool)> completeCallback);
    bool Click();
    bool IsCorrect() const;
    // 0 at the smallest fill, 1 at the largest.
    float GetCurrentValue() const;
    bool CanClick() const { return _coolDownTimer > coolDownTime; }

    void Awake() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFingerTap(const Engine::FingerTap& tap);
    void FollowTarget();
    // The fill's scale at _timer into the current phase.
    void ShowFill();
    void Hide();
    float FillScale() const;

    inline static Engine::WeakRef<PerfectClick> _instance;

    bool _isWaiting = false;
    bool _isActive = false;
    bool _scaleUp = false;
    float _timer = 0.0f;
    float _coolDownTimer = 0.0f;
    Engine::Camera* _camera = nullptr;
    Engine::WeakRef<Engine::GameObject> _followTarget;
    std::function<void(bool)> _completeCallback;
    Engine::WeakRef<Engine::GameObject> _waitingTarget;
    std::function<void(bool)> _waitingCallback;
    Engine::Subscription _tap;
};

} // namespace Fendra::UI
