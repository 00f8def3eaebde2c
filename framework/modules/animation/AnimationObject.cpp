/*
 * Plays up to four tweens on an object, for position, rotation, scale and opacity, forwards or
 * backwards. Perform, PerformReverse and Clear pass over the enabled parts, after a one-time
 * set-up that fills in targets left empty. The shared part code checks the target, then has the
 * part's own Build make the tween and adds easing, delay and the completion event. Build
 * dereferences its target, so it must run only after HasTarget has returned true.
 */
#include "framework/modules/animation/AnimationObject.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenProperty.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace Vantor::Modules::AnimationSystem {
namespace {

// The start and the end of a tween that plays forwards (from → to) or backwards.
template <class Value>
std::pair<Value, Value> Ends(bool forwards, const Value& from, const Value& to) {
    // For a fade from 0 to 1, forwards gives {0, 1} and backwards gives {1, 0}.
    return forwards ? std::pair{from, to} : std::pair{to, from};
}

} // namespace

// --- AnimationObject ---

void AnimationObject::SetupParts() {
    // The set-up runs on the first operation, not in Awake. Later calls skip it, so a target still
    // missing after it is not searched for again.
    if (_partsSetUp) return;
    _partsSetUp = true;
    move.Setup(GetGameObject());
    rotate.Setup(GetGameObject());
    scale.Setup(GetGameObject());
    fade.Setup(GetGameObject());
}

template <class Operation>
void AnimationObject::ForEachEnabledPart(Operation operation) {
    SetupParts();
    // Base pointers let one loop reach each part's own overrides, in the order move, rotate,
    // scale, fade.
    for (AnimationObjectComponent* part :
         std::initializer_list<AnimationObjectComponent*>{&move, &rotate, &scale, &fade}) {
        // Clear comes through here too, so a part disabled while its tween runs is not cleared.
        if (part->IsEnabled()) operation(*part);
    }
}

void AnimationObject::Perform() {
    ForEachEnabledPart([](AnimationObjectComponent& part) { part.Perform(); });
}

void AnimationObject::PerformReverse() {
    ForEachEnabledPart([](AnimationObjectComponent& part) { part.PerformReverse(); });
}

void AnimationObject::Clear() {
    ForEachEnabledPart([](AnimationObjectComponent& part) { part.Clear(); });
}

// --- AnimationObjectComponent ---

void AnimationObject::AnimationObjectComponent::Perform() {
    if (!HasTarget()) return;
    Play(true);
    // Fires as soon as the tween is made, without waiting for the delay.
    events.startEvent.Invoke();
}

// A reverse run raises no start event, but its completion event still fires, since Play attaches
// that in both directions.
void AnimationObject::AnimationObjectComponent::PerformReverse() {
    if (HasTarget()) Play(false);
}

void AnimationObject::AnimationObjectComponent::Clear() {
    if (!HasTarget()) return;
    // The kill goes by target object, not through _tweens. Move, rotate and scale name the game
    // object of their transform, which is the same one when their targets are left at the default;
    // fade names its canvas group.
    Engine::TweenManager::Current().KillTweensOf(*TargetObject());
    events.clearEvent.Invoke();
}

void AnimationObject::AnimationObjectComponent::Play(bool forwards) {
    // Drops handles of tweens that are over, so repeated plays do not grow the list. Tweens still
    // active are kept and not stopped, so a new play can overlap an old one.
    std::erase_if(_tweens, [](const Engine::Tween& tween) { return !tween.IsActive(); });
    // The completion callback captures this, so the part must stay alive at the same address for
    // as long as the tween can complete.
    _tweens.push_back(
        Build(forwards).SetEase(ease).SetDelay(delay).OnComplete([this] { events.completeEvent.Invoke(); }));
}

bool AnimationObject::AnimationObjectComponent::HasTarget() {
    if (TargetObject()) return true;
    // The flag limits the error to one per part, however often the animation is played.
    if (!_missingTargetReported) {
        _missingTargetReported = true;
        // Owner is still null if set-up has not reached this part, so the name is read only when
        // there is one.
        const std::string object = Owner ? "'" + Owner->Name() + "'" : "an object not yet awake";
        Engine::Debug::LogError("AnimationObject on " + object + ": the " + std::string(PartName()) +
                                " part is enabled but has no target");
    }
    return false;
}

// --- The four parts ---

void AnimationObject::AnimationObjectMove::Setup(Engine::GameObject& owner) {
    AnimationObjectComponent::Setup(owner);
    // A target chosen beforehand is kept. On an object with a plain transform the cast gives null,
    // and the part is then reported as lacking a target.
    if (!target) target = dynamic_cast<Engine::RectTransform*>(&owner.GetTransform());
}

Engine::Object* AnimationObject::AnimationObjectMove::TargetObject() const {
    return target ? &target->GetGameObject() : nullptr;
}

Engine::Tween AnimationObject::AnimationObjectMove::Build(bool forwards) {
    const auto [start, end] = Ends(forwards, from, to);
    return Engine::TweenLocalPosition(*target, end, duration).From(start);
}

void AnimationObject::AnimationObjectRotate::Setup(Engine::GameObject& owner) {
    AnimationObjectComponent::Setup(owner);
    if (!target) target = &owner.GetTransform();
}

Engine::Object* AnimationObject::AnimationObjectRotate::TargetObject() const {
    return target ? &target->GetGameObject() : nullptr;
}

Engine::Tween AnimationObject::AnimationObjectRotate::Build(bool forwards) {
    const auto [start, end] = Ends(forwards, from, to);
    // The angles are in degrees. The end is passed on as it is, while the start is converted to
    // radians and then to a quaternion: 180 degrees become about 3.14 radians.
    return Engine::TweenEulerAngles(*target, end, duration).From(glm::quat(glm::radians(start)));
}

void AnimationObject::AnimationObjectScale::Setup(Engine::GameObject& owner) {
    AnimationObjectComponent::Setup(owner);
    if (!target) target = &owner.GetTransform();
}

Engine::Object* AnimationObject::AnimationObjectScale::TargetObject() const {
    return target ? &target->GetGameObject() : nullptr;
}

Engine::Tween AnimationObject::AnimationObjectScale::Build(bool forwards) {
    const auto [start, end] = Ends(forwards, from, to);
    return Engine::TweenLocalScale(*target, end, duration).From(start);
}

void AnimationObject::AnimationObjectFade::Setup(Engine::GameObject& owner) {
    AnimationObjectComponent::Setup(owner);
    // The search covers children too, so the group faded by default may sit below the owner; with
    // none found, the target stays null.
    if (!canvasGroup) canvasGroup = owner.GetComponentInChildren<Engine::CanvasGroup>();
}

Engine::Object* AnimationObject::AnimationObjectFade::TargetObject() const { return canvasGroup; }

Engine::Tween AnimationObject::AnimationObjectFade::Build(bool forwards) {
    const auto [start, end] = Ends(forwards, from, to);
    // The getter and setter are template arguments, so the tween reads and writes the opacity
    // through the canvas group's own accessors.
    return Engine::TweenProperty<&Engine::CanvasGroup::Alpha, &Engine::CanvasGroup::SetAlpha>(*canvasGroup,
                                                                                              end, duration)
        .From(start);
}

} // namespace Vantor::Modules::AnimationSystem
