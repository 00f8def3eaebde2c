#pragma once
// Animator: plays an AnimatorController's states on its object. It keeps the controller's parameter
// values, moves between states as the transitions say, sends the states' animation events to its
// object, tells state hooks, and poses the rig of bones below its object.
//
// Frame order. The animator advances in its own Update, by the frame's scaled time (or the unscaled
// time, with UpdateMode::UnscaledTime) times Speed(). Its execution order is late
// (Animator::UpdateOrder), so in a frame every game component's Update comes first: parameters set
// and Play called in an Update show in that same frame's pose, and LateUpdate sees the pose the frame
// ends with (and may still move bones after it). Routines resume after the animator, so what a
// routine sets is seen the frame after. One update, in order:
//   1. the current state's OnStateEnter, if it has not been told yet (the entry state's, the first
//      time);
//   2. time advances: the current state's, and during a cross-fade the incoming state's too;
//   3. animation events the leading state passed are sent (the incoming state during a cross-fade,
//      since the outgoing one is being left, otherwise the current one);
//   4. a cross-fade that is over ends: the outgoing state's OnStateExit, the incoming becomes current;
//   5. OnStateUpdate for the current state, then for the incoming one during a cross-fade;
//   6. when no cross-fade is under way, the controller's transitions are checked (see
//      AnimatorController.h) and the first that can go starts;
//   7. the bones are posed.
// An event handler or hook that changes what plays (Play, CrossFade, SetController), or destroys the
// animator or its object, ends the update there: what was left of it belonged to the old state. The
// bones are still posed, from what plays now, unless the object is going. Play and CrossFade called by
// a hook take effect once every hook has been told of the call at hand, so that all of them hear of a
// state's entry before its exit.
//
// Cross-fades are not interrupted by the controller's transitions: those are checked again once the
// blend is over. Play cuts any cross-fade short; CrossFade during one first ends it, as though it had
// run its course, then blends from the state it led to.
//
// Names and hashes. States and parameters are named by their name or by StringToHash(name). A name
// the controller does not have, or a parameter of another type than the call's, logs one warning per
// name and changes nothing (getters return false or 0).
//
// Hooks are told only while their owner lives; see AnimatorHooks.h. Disabling the animator pauses
// it where it is; re-enabling goes on from there.

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorHash.h"
#include "engine/animation/AnimatorHooks.h"
#include "engine/animation/AnimatorRig.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/StateTimeSpan.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Animator final : public Component {
public:
    enum class UpdateMode { Normal, UnscaledTime };

    // Later than game components' orders, so that the animator sees what their Update did this frame.
    static constexpr int UpdateOrder = 10000;

    static constexpr std::uint32_t StringToHash(std::string_view name) { return AnimatorHash(name); }

    explicit Animator(const AnimatorController* controller = nullptr);

    int ExecutionOrder() const override { return UpdateOrder; }
    void Update() override;

    // The animator does not own its controller; loaded ones live until Resources::UnloadAll. Setting
    // another ends the states playing (their hooks hear OnStateExit), puts the bones back at rest and
    // starts over at the new controller's entry state with its parameters' defaults.
    const AnimatorController* Controller() const { return _controller; }
    void SetController(const AnimatorController* controller);

    // Multiplies the time every state advances by; 0 or more (a negative value counts as 0, NaN is
    // ignored).
    float Speed() const { return _speed; }
    void SetSpeed(float speed);
    UpdateMode GetUpdateMode() const { return _updateMode; }
    void SetUpdateMode(UpdateMode mode) { _updateMode = mode; }

    // Switches to the state at once, at `normalizedTime` (0 or more; anything else counts as 0),
    // ending whatever played; events at that very time are sent in the next update.
    void Play(std::string_view stateName, float normalizedTime = 0.0f);
    void Play(std::uint32_t stateHash, float normalizedTime = 0.0f);
    // Blends from the current state into this one over `normalizedTransitionDuration` times the
    // current state's length; 0 switches at once, as Play does, and so does any duration before the
    // first update, when nothing has been shown to blend from.
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration);
    void CrossFade(std::uint32_t stateHash, float normalizedTransitionDuration);

    bool GetBool(std::string_view name) const;
    bool GetBool(std::uint32_t hash) const;
    void SetBool(std::string_view name, bool value);
    void SetBool(std::uint32_t hash, bool value);
    float GetFloat(std::string_view name) const;
    float GetFloat(std::uint32_t hash) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(std::uint32_t hash, float value);
    // Moves the value towards `value` rather than to it, as a frame of `deltaTime` seconds of an
    // exponential approach with time constant `dampTime`: each dampTime closes about 63% of what is left,
    // whatever the frame rate. Called every frame, the value glides to where it is pushed. A dampTime
    // of 0 or less sets the value outright.
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    void SetFloat(std::uint32_t hash, float value, float dampTime, float deltaTime);
    // A trigger stays set until a transition that tests it goes, or it is reset.
    void SetTrigger(std::string_view name);
    void SetTrigger(std::uint32_t hash);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(std::uint32_t hash);

    // Layer 0 is the only layer; asking for another logs a warning and returns an empty info.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The incoming state of a cross-fade; an empty info when none is under way.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    // Attaches `hook` to the state of that name, told while `owner` lives. An unknown state (or no
    // controller) logs a warning and attaches nothing. A hook attached to a state already playing hears
    // from the next update on.
    void AddStateHook(std::string_view stateName, IAnimatorStateHook& hook, const Component& owner);
    // Attaches `hook` to every state whose "hooks" list `hookName`.
    void AddNamedHook(std::string_view hookName, IAnimatorStateHook& hook, const Component& owner);
    void RemoveStateHook(const IAnimatorStateHook& hook);

    // Puts the bones back at rest and lets them go; the next update finds them again, with any
    // children added or renamed since.
    void Rebind() { _rig.Unbind(); }

private:
    struct PlayingState {
        int state = -1;
        double normalizedTime = 0.0;
        // Whether its OnStateEnter has been told (or is being told), so that its exit is owed.
        bool entered = false;
        // Whether its exit was told ahead of its end: a cross-fade into the state it plays ends this
        // copy as the new one enters. Nothing more is told of it.
        bool exited = false;

        bool ExitOwed() const { return entered && !exited; }
    };
    struct CrossFadeState {
        PlayingState next;
        float elapsed = 0.0f; // seconds
        float duration = 0.0f;
    };
    struct SwitchRequest {
        int state;
        double normalizedTime;
        // Set for a cross-fade, normalized to the current state's length.
        std::optional<float> crossFadeDuration;
    };
    // A state or parameter as a call named it; `name` is empty when it came as a hash.
    struct Key {
        std::uint32_t hash;
        std::string_view name;
    };

    bool HasStates() const { return _controller && !_controller->States().empty(); }
    const AnimatorState& StateOf(const PlayingState& playing) const;
    AnimatorStateInfo InfoOf(const PlayingState& playing) const;
    float CurrentLength() const;

    void Step(float deltaTime);
    StateTimeSpan Advance(PlayingState& playing, float deltaTime);
    bool SendEvents(const PlayingState& playing, const StateTimeSpan& span);
    void CheckTransitions(const StateTimeSpan& span);
    bool CanGo(const AnimatorTransition& transition, const StateTimeSpan& span) const;
    bool Holds(const AnimatorCondition& condition) const;
    void Go(const AnimatorTransition& transition);

    void Switch(const SwitchRequest& request);
    void PlayState(int state, double normalizedTime);
    void CrossFadeTo(int state, float normalizedDuration);
    void StartTransition(int state, float seconds);
    bool FinishTransition();
    void EndPlayingStates();
    bool Tell(AnimatorHookCall call, const PlayingState& playing);
    // Whether an update or a switch may go on after calling out to game code.
    static bool StillOn(const WeakRef<Animator>& self, std::uint64_t changes);

    void ResetToEntry();
    void PoseBones();

    int FindState(Key key) const;
    int FindParameter(Key key, AnimatorParameterType type) const;
    float ParameterValue(Key key, AnimatorParameterType type) const;
    void SetParameterValue(Key key, AnimatorParameterType type, float value);
    void SetDampedFloat(Key key, float value, float dampTime, float deltaTime);
    static std::string Describe(Key key);
    bool IsLayerZero(int layer) const;
    void WarnOnce(const std::string& text) const;

    const AnimatorController* _controller = nullptr;
    float _speed = 1.0f;
    UpdateMode _updateMode = UpdateMode::Normal;
    PlayingState _current;
    std::optional<CrossFadeState> _crossFade;
    std::vector<float> _parameters;
    // Counts every change of what plays, so that code called out to can be caught changing it.
    std::uint64_t _changes = 0;
    int _tellingDepth = 0;
    std::optional<SwitchRequest> _pendingSwitch;
    AnimatorHooks _hooks;
    AnimatorRig _rig;
    mutable std::set<std::string, std::less<>> _warned;
};

} // namespace Engine
