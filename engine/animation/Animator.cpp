/*
 * Advances a state machine of clips by one step a frame, tells hooks and the object what happened,
 * then poses the bones. Events and hooks run game code that may switch states, swap the controller
 * or destroy the animator. So whatever alters what plays raises _changes, and Tell and SendEvents
 * compare it with an earlier copy and return false once it has moved; their callers then stop
 * without touching members. Switches asked for while hooks are being told wait in _pendingSwitch
 * until the outermost Tell has finished.
 */
#include "engine/animation/Animator.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// A runaway speed (a parameter set to something huge) would otherwise loop a state so often in one
// frame that sending its events stalled the game.
constexpr double MostLoopsPerFrame = 64.0;

// Negative, infinite and NaN times become 0, while times past 1 are kept: 2.25 starts a quarter of
// the way into the third loop.
double ValidTime(float normalizedTime) {
    return std::isfinite(normalizedTime) && normalizedTime > 0.0f ? normalizedTime : 0.0;
}

} // namespace

Animator::Animator(const AnimatorController* controller) : _controller(controller) { ResetToEntry(); }

void Animator::SetController(const AnimatorController* controller) {
    if (controller == _controller) return;
    const WeakRef<Animator> self(this);
    // A switch the old states' hooks ask for would name a state of the old controller: held back
    // while they are told, it is dropped.
    ++_tellingDepth;
    EndPlayingStates();
    // A hook may have destroyed the animator, in which case even the depth counter can no longer
    // be touched.
    if (!self) return;
    --_tellingDepth;
    _pendingSwitch.reset();
    // The rig was bound to the old controller's bone names, so it is let go before the pointer
    // changes; PoseBones binds it again.
    _rig.Unbind();
    _controller = controller;
    ResetToEntry();
    // Makes an update or Tell further up the stack stop, since its state indices belong to the old
    // controller.
    ++_changes;
}

void Animator::SetSpeed(float speed) {
    // std::max would let NaN through, because every comparison with it is false.
    if (std::isnan(speed)) return;
    _speed = std::max(speed, 0.0f);
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    const int state = FindState({AnimatorHash(stateName), stateName});
    if (state >= 0) Switch({state, ValidTime(normalizedTime), std::nullopt});
}

void Animator::Play(std::uint32_t stateHash, float normalizedTime) {
    const int state = FindState({stateHash, {}});
    if (state >= 0) Switch({state, ValidTime(normalizedTime), std::nullopt});
}

void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration) {
    const int state = FindState({AnimatorHash(stateName), stateName});
    // The duration stays a fraction here: a request that has to wait is scaled by the length of
    // the state current when it finally runs.
    if (state >= 0) Switch({state, 0.0, normalizedTransitionDuration});
}

void Animator::CrossFade(std::uint32_t stateHash, float normalizedTransitionDuration) {
    const int state = FindState({stateHash, {}});
    if (state >= 0) Switch({state, 0.0, normalizedTransitionDuration});
}

// During a cross-fade this is still the outgoing state; the incoming one takes its place in
// FinishTransition.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (!IsLayerZero(layer) || !HasStates()) return {};
    return InfoOf(_current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (!IsLayerZero(layer) || !_crossFade) return {};
    return InfoOf(_crossFade->next);
}

bool Animator::IsInTransition(int layer) const { return IsLayerZero(layer) && _crossFade.has_value(); }

void Animator::AddStateHook(std::string_view stateName, IAnimatorStateHook& hook, const Component& owner) {
    if (FindState({AnimatorHash(stateName), stateName}) < 0) return;
    _hooks.Add(AnimatorHooks::Target::State, AnimatorHash(stateName), hook, owner);
}

void Animator::AddNamedHook(std::string_view hookName, IAnimatorStateHook& hook, const Component& owner) {
    const std::uint32_t hash = AnimatorHash(hookName);
    if (!_controller || !_controller->ListsHook(hash)) {
        WarnOnce("no state lists the hook \"" + std::string(hookName) + "\"");
        return;
    }
    _hooks.Add(AnimatorHooks::Target::HookName, hash, hook, owner);
}

void Animator::RemoveStateHook(const IAnimatorStateHook& hook) { _hooks.Remove(hook); }

void Animator::Update() {
    if (!HasStates()) return;
    const float deltaTime =
        _updateMode == UpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    const WeakRef<Animator> self(this);
    Step(deltaTime * _speed);
    // A hook may have removed the controller during the step, so HasStates is asked again. A step
    // that ended early still gets its pose.
    if (self && HasStates() && !AnimatorHooks::IsGoing(*this)) PoseBones();
}

void Animator::Step(float deltaTime) {
    if (!_current.entered) {
        // Set before the hooks are told, so that a switch made during the call finds an exit owed.
        _current.entered = true;
        if (!Tell(AnimatorHookCall::Enter, _current)) return;
    }
    StateTimeSpan span = Advance(_current, deltaTime);
    std::optional<StateTimeSpan> incoming;
    if (_crossFade) {
        incoming = Advance(_crossFade->next, deltaTime);
        // As with a state's own time, NaN and negative steps leave the blend where it is.
        if (deltaTime > 0.0f) _crossFade->elapsed += deltaTime;
    }
    // Both arguments pick the same state: incoming is filled exactly when a cross-fade is under
    // way.
    if (!SendEvents(_crossFade ? _crossFade->next : _current, incoming.value_or(span))) return;
    if (_crossFade && _crossFade->elapsed >= _crossFade->duration) {
        // The incoming state is about to become _current, so exit times below must be tested
        // against the time it covered, not the outgoing state's.
        span = *incoming;
        if (!FinishTransition()) return;
    }
    if (!_current.exited && !Tell(AnimatorHookCall::Update, _current)) return;
    if (_crossFade && !Tell(AnimatorHookCall::Update, _crossFade->next)) return;
    if (!_crossFade) CheckTransitions(span);
}

// Returns the stretch of normalized time covered. Time is not wrapped at 1: the whole part counts
// loops, which exit times of 1 or more rely on.
StateTimeSpan Animator::Advance(PlayingState& playing, float deltaTime) {
    const AnimatorState& state = StateOf(playing);
    // Normalized time per second: a 2 second clip at speed 1 gives 0.5, so a step of 0.1 seconds
    // moves it by 0.05.
    double rate = state.speed / state.clip.length;
    if (state.speedParameter >= 0) rate *= _parameters[static_cast<std::size_t>(state.speedParameter)];
    double step = rate * deltaTime;
    // NaN and negative steps alike leave time where it is.
    if (!(step > 0.0)) step = 0.0;
    const double from = playing.normalizedTime;
    // Whatever exceeds the cap is dropped, not carried into the next frame.
    playing.normalizedTime += std::min(step, MostLoopsPerFrame);
    return {from, playing.normalizedTime};
}

// Sends the events inside the span in turn. Once a handler changes what plays, the remaining ones
// are dropped and false is returned.
bool Animator::SendEvents(const PlayingState& playing, const StateTimeSpan& span) {
    const std::vector<std::size_t> passed = EventsPassed(StateOf(playing), span);
    if (passed.empty()) return true;
    // Copied because `playing` refers into the animator, which a handler may destroy.
    const int state = playing.state;
    const WeakRef<Animator> self(this);
    const std::uint64_t changes = _changes;
    for (const std::size_t index : passed) {
        // A copy: the handler may swap the controller the event lives in.
        const AnimationEvent event = _controller->States()[static_cast<std::size_t>(state)].events[index];
        GetGameObject().SendMessage(event.message, event.argument);
        if (!StillOn(self, changes)) return false;
    }
    return true;
}

// Transitions from any state come before the current state's own, each list in file order, and at
// most one goes per update.
void Animator::CheckTransitions(const StateTimeSpan& span) {
    const std::vector<AnimatorTransition>& transitions = _controller->Transitions();
    for (const int index : _controller->AnyStateTransitions()) {
        const AnimatorTransition& transition = transitions[static_cast<std::size_t>(index)];
        if (CanGo(transition, span)) {
            Go(transition);
            // Go may run hooks that swap the controller or destroy the animator, so the loop over
            // its lists must not resume.
            return;
        }
    }
    for (const int index : StateOf(_current).transitions) {
        const AnimatorTransition& transition = transitions[static_cast<std::size_t>(index)];
        if (CanGo(transition, span)) {
            Go(transition);
            return;
        }
    }
}

bool Animator::CanGo(const AnimatorTransition& transition, const StateTimeSpan& span) const {
    // Without this, a condition that stays true would restart the state it led to over and over.
    if (transition.from == AnimatorTransition::AnyState && transition.to == _current.state) return false;
    if (transition.hasExitTime) {
        // On a looping clip an exit time of 0.75 comes round in every loop, while 2.5 is reached
        // once, halfway through the third loop, and stays reached. Without looping, any exit time
        // stays reached.
        const bool eachLoop = StateOf(_current).clip.loop && transition.exitTime < 1.0f;
        const bool reached =
            eachLoop ? span.ReachesOnAnyLoop(transition.exitTime) : span.to >= transition.exitTime;
        if (!reached) return false;
    }
    // An empty list counts as fulfilled, so a transition with only an exit time goes as soon as
    // that is reached.
    return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                       [this](const AnimatorCondition& condition) { return Holds(condition); });
}

// Bools and triggers are stored as 0 or 1 among the floats. A NaN value is neither greater nor
// less than any threshold.
bool Animator::Holds(const AnimatorCondition& condition) const {
    const float value = _parameters[static_cast<std::size_t>(condition.parameter)];
    switch (condition.mode) {
    case AnimatorConditionMode::True:
        return value != 0.0f;
    case AnimatorConditionMode::False:
        return value == 0.0f;
    case AnimatorConditionMode::Greater:
        return value > condition.threshold;
    case AnimatorConditionMode::Less:
        return value < condition.threshold;
    }
    return false;
}

void Animator::Go(const AnimatorTransition& transition) {
    const std::vector<AnimatorParameter>& parameters = _controller->Parameters();
    for (const AnimatorCondition& condition : transition.conditions) {
        const auto index = static_cast<std::size_t>(condition.parameter);
        // Only the transition that goes uses up its triggers. Clearing them before the switch
        // means that a trigger set again by a hook survives.
        if (parameters[index].type == AnimatorParameterType::Trigger) _parameters[index] = 0.0f;
    }
    // The duration is a fraction of the state being left: 0.25 of a 2 second clip blends for 0.5
    // seconds.
    StartTransition(transition.to, transition.duration * CurrentLength());
}

void Animator::Switch(const SwitchRequest& request) {
    // Hooks being told of a state all hear of it before any of them can move on from it.
    if (_tellingDepth > 0) {
        // A later request replaces an earlier one, so the last switch asked for wins.
        _pendingSwitch = request;
        return;
    }
    if (request.crossFadeDuration) {
        CrossFadeTo(request.state, *request.crossFadeDuration);
    } else {
        PlayState(request.state, request.normalizedTime);
    }
}

void Animator::PlayState(int state, double normalizedTime) {
    const PlayingState left = _current;
    const std::optional<CrossFadeState> cutShort = _crossFade;
    // The new state is in place before the exits are told, so hooks that query the animator see
    // it. It is not yet marked entered: if an exit hook switches again, no exit is owed for a
    // state that never began.
    _current = {state, normalizedTime, false};
    _crossFade.reset();
    ++_changes;
    if (left.ExitOwed() && !Tell(AnimatorHookCall::Exit, left)) return;
    if (cutShort && cutShort->next.entered && !Tell(AnimatorHookCall::Exit, cutShort->next)) return;
    _current.entered = true;
    Tell(AnimatorHookCall::Enter, _current);
}

void Animator::CrossFadeTo(int state, float normalizedDuration) {
    // Before the first update nothing has been shown yet, so there is nothing to blend from.
    if (!_current.entered) {
        PlayState(state, 0.0);
        return;
    }
    // Ending the old blend first makes CurrentLength below measure the state it led to.
    if (_crossFade && !FinishTransition()) return;
    const float duration = std::isfinite(normalizedDuration) ? std::max(normalizedDuration, 0.0f) : 0.0f;
    StartTransition(state, duration * CurrentLength());
}

void Animator::StartTransition(int state, float seconds) {
    // Also catches NaN. Every stored cross-fade therefore has a duration above 0, which PoseBones
    // divides by.
    if (!(seconds > 0.0f)) {
        PlayState(state, 0.0);
        return;
    }
    _crossFade = CrossFadeState{{state, 0.0, true}, 0.0f, seconds};
    ++_changes;
    // Blending into the state already playing: to the hooks, the outgoing copy ends before the new one
    // begins, once, or they would hear an exit last while the state plays on.
    if (state == _current.state && _current.ExitOwed()) {
        _current.exited = true;
        if (!Tell(AnimatorHookCall::Exit, _current)) return;
    }
    Tell(AnimatorHookCall::Enter, _crossFade->next);
}

// Needs a cross-fade under way. The incoming state keeps the time it has reached, and false means
// that an exit hook changed what plays.
bool Animator::FinishTransition() {
    const PlayingState left = _current;
    _current = _crossFade->next;
    _crossFade.reset();
    ++_changes;
    return !left.ExitOwed() || Tell(AnimatorHookCall::Exit, left);
}

void Animator::EndPlayingStates() {
    if (!HasStates()) return;
    const PlayingState left = _current;
    const std::optional<CrossFadeState> cutShort = _crossFade;
    // The state index stays, but no exit is owed any more, so it cannot be told twice.
    _current.entered = false;
    _crossFade.reset();
    ++_changes;
    if (left.ExitOwed() && !Tell(AnimatorHookCall::Exit, left)) return;
    if (cutShort && cutShort->next.entered) Tell(AnimatorHookCall::Exit, cutShort->next);
}

bool Animator::Tell(AnimatorHookCall call, const PlayingState& playing) {
    // Taken before any hook runs, because `playing` may refer to a member that a hook's actions
    // replace.
    const AnimatorStateInfo info = InfoOf(playing);
    const WeakRef<Animator> self(this);
    const std::uint64_t changes = _changes;
    ++_tellingDepth;
    _hooks.Tell(call, StateOf(playing), *this, info, [&] { return StillOn(self, changes); });
    if (!self) return false;
    --_tellingDepth;
    if (_tellingDepth == 0 && _pendingSwitch) {
        const SwitchRequest request = *_pendingSwitch;
        // Cleared before switching, since the switch tells hooks that may file a request of their
        // own. The switch raises _changes, so the caller gets false.
        _pendingSwitch.reset();
        Switch(request);
    }
    return StillOn(self, changes);
}

// Static, and working through the weak reference, so that it can be asked after the animator is
// gone.
bool Animator::StillOn(const WeakRef<Animator>& self, std::uint64_t changes) {
    const Animator* animator = self.Get();
    return animator && !AnimatorHooks::IsGoing(*animator) && animator->_changes == changes;
}

void Animator::ResetToEntry() {
    _crossFade.reset();
    _parameters.clear();
    if (!HasStates()) {
        _current = {};
        return;
    }
    for (const AnimatorParameter& parameter : _controller->Parameters()) {
        // Values sit at the same indices as the controller's parameters; conditions and speed
        // parameters index them directly.
        _parameters.push_back(parameter.defaultValue);
    }
    // Hooks are not told here: the first Step sees the state as not entered and tells them.
    _current = {_controller->EntryState(), 0.0, false};
}

void Animator::PoseBones() {
    if (_controller->BoneNames().empty()) return;
    if (!_rig.IsBound()) {
        for (const std::string& name : _rig.Bind(GetGameObject(), _controller->BoneNames())) {
            WarnOnce("no child named \"" + name + "\" to pose");
        }
    }
    const AnimationClip& clip = StateOf(_current).clip;
    const AnimatorRig::ClipAt from{&clip, clip.ClipTime(_current.normalizedTime)};
    if (!_crossFade) {
        _rig.Apply(from, std::nullopt, 0.0f);
        return;
    }
    const AnimationClip& incoming = StateOf(_crossFade->next).clip;
    // The incoming clip's share: 0.15 seconds into a 0.6 second blend gives 0.25.
    const float weight = std::clamp(_crossFade->elapsed / _crossFade->duration, 0.0f, 1.0f);
    _rig.Apply(from, AnimatorRig::ClipAt{&incoming, incoming.ClipTime(_crossFade->next.normalizedTime)},
               weight);
}

const AnimatorState& Animator::StateOf(const PlayingState& playing) const {
    return _controller->States()[static_cast<std::size_t>(playing.state)];
}

AnimatorStateInfo Animator::InfoOf(const PlayingState& playing) const {
    const AnimatorState& state = StateOf(playing);
    return {state.hash, static_cast<float>(playing.normalizedTime), state.clip.length, state.clip.loop};
}

float Animator::CurrentLength() const { return StateOf(_current).clip.length; }

} // namespace Engine
