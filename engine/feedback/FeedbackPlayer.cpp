#include "engine/feedback/FeedbackPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "engine/trace/TraceKinds.h"

namespace Engine {

void FeedbackPlayer::Play() { Restart(std::nullopt); }

void FeedbackPlayer::Play(const glm::vec3& position) { Restart(position); }

void FeedbackPlayer::Stop() {
    for (Slot& slot : _slots) {
        const bool running = slot.phase == Phase::Running;
        slot.phase = Phase::Idle;
        if (running) slot.effect->End();
    }
}

bool FeedbackPlayer::IsPlaying() const {
    for (const Slot& slot : _slots) {
        if (slot.phase != Phase::Idle) return true;
    }
    return false;
}

void FeedbackPlayer::Update() { Advance(); }

void FeedbackPlayer::LateUpdate() {
    // Backwards, so that what effects lay over one another (shakes of one camera) comes off, in the
    // next Update, in the opposite order, each finding what it left.
    for (auto slot = _slots.rbegin(); slot != _slots.rend(); ++slot) {
        if (slot->phase == Phase::Running) slot->effect->LateStep();
    }
}

void FeedbackPlayer::OnDisable() { Stop(); }

void FeedbackPlayer::Restart(std::optional<glm::vec3> position) {
    if (!IsActiveAndEnabled()) {
        Debug::LogWarning("Feedback not played: the FeedbackPlayer on '" + Name() +
                          "' is disabled or its object inactive");
        return;
    }
    Stop();
    _position = position;
    _startTime = Time::NowPrecise();
    _startUnscaledTime = Time::UnscaledNowPrecise();
    for (Slot& slot : _slots) slot.phase = Phase::Waiting;
    TraceKinds::Feedback(Name());
    Advance();
}

void FeedbackPlayer::Advance() {
    const double scaled = Time::NowPrecise() - _startTime;
    const double unscaled = Time::UnscaledNowPrecise() - _startUnscaledTime;
    for (Slot& slot : _slots) {
        if (slot.phase == Phase::Idle) continue;
        FeedbackEffect& effect = *slot.effect;
        // In floats before the delay comes off, so that a delay ends on the frame its time is reached
        // rather than one later for a rounding error of the clock's sum.
        const float elapsed = static_cast<float>(effect.FollowsTimeScale() ? scaled : unscaled);
        const float seconds = elapsed - effect.Delay();
        if (seconds < 0.0f) continue;
        if (slot.phase == Phase::Waiting) {
            slot.phase = Phase::Running;
            effect.Begin({GetGameObject(), _position.value_or(GetTransform().Position())});
            // Beginning runs other code (a new object's Awake, a sound's listeners), which may stop the
            // player.
            if (slot.phase != Phase::Running) continue;
        }
        if (seconds < effect.Duration()) {
            effect.Step(seconds);
        } else {
            slot.phase = Phase::Idle;
            effect.End();
        }
    }
}

} // namespace Engine
