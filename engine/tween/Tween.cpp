/*
 * Turns calls on a tween handle into calls on the current runtime's TweenManager. A handle holds
 * just an id, so the methods here keep no state of their own: they pass the id along, and the
 * manager checks whether it still names a living tween. The setters then return a fresh handle
 * with the same id, whatever became of the call, so a chain works even on a tween that is already
 * over. The explicit instantiations at the end emit this code for Tween and Sequence.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenRecords.h"

namespace Engine {

template <class Self>
bool TweenControls<Self>::IsActive() const {
    const TweenManager* manager = TweenManager::CurrentOrNull();
    // CurrentOrNull gives null when no runtime is running, and the handle then answers false
    // instead of reaching for a manager.
    return manager && manager->IsActive(_id);
}

template <class Self>
bool TweenControls<Self>::IsPlaying() const {
    const TweenManager* manager = TweenManager::CurrentOrNull();
    return manager && manager->IsPlaying(_id);
}

template <class Self>
Self TweenControls<Self>::SetEase(Ease ease) const {
    // The null shape makes the manager clear CustomEase, so a shape given by an earlier call no
    // longer counts.
    detail::WithCurrentManager([&](TweenManager& manager) { manager.SetEase(_id, ease, nullptr); });
    return Self(_id);
}

template <class Self>
Self TweenControls<Self>::SetEase(Ease ease, const EaseShape& shape) const {
    // The manager copies the shape into the tween's record, so the caller's may be a temporary.
    detail::WithCurrentManager([&](TweenManager& manager) { manager.SetEase(_id, ease, &shape); });
    return Self(_id);
}

template <class Self>
Self TweenControls<Self>::SetDelay(float seconds) const {
    detail::WithCurrentManager([&](TweenManager& manager) { manager.SetDelay(_id, seconds); });
    return Self(_id);
}

template <class Self>
Self TweenControls<Self>::SetLoops(int loops, LoopType type) const {
    detail::WithCurrentManager([&](TweenManager& manager) { manager.SetLoops(_id, loops, type); });
    return Self(_id);
}

template <class Self>
Self TweenControls<Self>::SetUpdate(bool unscaledTime) const {
    detail::WithCurrentManager([&](TweenManager& manager) { manager.SetUnscaled(_id, unscaledTime); });
    return Self(_id);
}

template <class Self>
Self TweenControls<Self>::SetRelative(bool relative) const {
    detail::WithCurrentManager([&](TweenManager& manager) { manager.SetRelative(_id, relative); });
    return Self(_id);
}

template <class Self>
Self TweenControls<Self>::SetOwner(Object& owner) const {
    detail::WithCurrentManager([&](TweenManager& manager) { manager.SetOwner(_id, &owner); });
    return Self(_id);
}

template <class Self>
Self TweenControls<Self>::From(float value, FromValue kind, ApplyFrom when) const {
    // SetFrom receives just the packed vec4 and can't tell which overload was used, so the value's
    // type has to match the property being tweened.
    detail::WithCurrentManager(
        [&](TweenManager& manager) { manager.SetFrom(_id, PackTweenValue(value), kind, when); });
    return Self(_id);
}

template <class Self>
Self TweenControls<Self>::From(const glm::vec2& value, FromValue kind, ApplyFrom when) const {
    detail::WithCurrentManager(
        [&](TweenManager& manager) { manager.SetFrom(_id, PackTweenValue(value), kind, when); });
    return Self(_id);
}

template <class Self>
Self TweenControls<Self>::From(const glm::vec3& value, FromValue kind, ApplyFrom when) const {
    detail::WithCurrentManager(
        [&](TweenManager& manager) { manager.SetFrom(_id, PackTweenValue(value), kind, when); });
    return Self(_id);
}

template <class Self>
Self TweenControls<Self>::From(const glm::vec4& value, FromValue kind, ApplyFrom when) const {
    detail::WithCurrentManager(
        [&](TweenManager& manager) { manager.SetFrom(_id, PackTweenValue(value), kind, when); });
    return Self(_id);
}

template <class Self>
Self TweenControls<Self>::From(const glm::quat& value, FromValue kind, ApplyFrom when) const {
    detail::WithCurrentManager(
        [&](TweenManager& manager) { manager.SetFrom(_id, PackTweenValue(value), kind, when); });
    return Self(_id);
}

template <class Self>
Self TweenControls<Self>::OnStart(std::function<void()> callback) const {
    // The callback is a by-value parameter captured by reference, so the move hands over this
    // method's own copy.
    detail::WithCurrentManager([&](TweenManager& manager) {
        manager.SetCallback(_id, TweenManager::Callback::Start, std::move(callback));
    });
    return Self(_id);
}

template <class Self>
Self TweenControls<Self>::OnUpdate(std::function<void()> callback) const {
    detail::WithCurrentManager([&](TweenManager& manager) {
        manager.SetCallback(_id, TweenManager::Callback::Update, std::move(callback));
    });
    return Self(_id);
}

template <class Self>
Self TweenControls<Self>::OnStepComplete(std::function<void()> callback) const {
    detail::WithCurrentManager([&](TweenManager& manager) {
        manager.SetCallback(_id, TweenManager::Callback::StepComplete, std::move(callback));
    });
    return Self(_id);
}

template <class Self>
Self TweenControls<Self>::OnComplete(std::function<void()> callback) const {
    detail::WithCurrentManager([&](TweenManager& manager) {
        manager.SetCallback(_id, TweenManager::Callback::Complete, std::move(callback));
    });
    return Self(_id);
}

template <class Self>
Self TweenControls<Self>::Pause() const {
    // On a tween inside a sequence this changes nothing, since the manager leaves pausing to the
    // sequence.
    detail::WithCurrentManager([&](TweenManager& manager) { manager.SetPaused(_id, true); });
    return Self(_id);
}

template <class Self>
Self TweenControls<Self>::Play() const {
    detail::WithCurrentManager([&](TweenManager& manager) { manager.SetPaused(_id, false); });
    return Self(_id);
}

template <class Self>
void TweenControls<Self>::Kill(bool complete) const {
    detail::WithCurrentManager([&](TweenManager& manager) { manager.Kill(_id, complete); });
}

// The member bodies are in this .cpp, so a new handle type needs its own instantiation here, or
// its calls fail to link. It must also be constructible from a TweenId, as the setters return
// Self(_id).
template class TweenControls<Tween>;
template class TweenControls<Sequence>;

} // namespace Engine
