#pragma once
// An animator controller: the states an Animator plays, the parameters game code sets, and the
// transitions between states those parameters and the states' own progress decide.
//
// A data asset ("type": "AnimatorController"), loaded by name through Resources. The file:
//
//     {
//       "type": "AnimatorController",
//       "parameters": [
//         {"name": "AttackSpeed", "type": "float", "default": 1},
//         {"name": "Guarding",    "type": "bool",  "default": false},
//         {"name": "Punch",       "type": "trigger"}
//       ],
//       "entry": "Idle",
//       "states": [
//         {"name": "Idle",
//          "clip": {"length": 1.2, "loop": true,
//                   "bones": {"Torso": [{"time": 0,   "position": [0, 1.0, 0]},
//                                       {"time": 0.6, "position": [0, 1.05, 0]},
//                                       {"time": 1.2, "position": [0, 1.0, 0]}]}}},
//         {"name": "Punch Right", "speed": 1.5, "speedParameter": "AttackSpeed",
//          "clip": {"length": 0.4,
//                   "bones": {"HandRight": [{"time": 0,   "position": [0.3, 1.2, 0.1]},
//                                           {"time": 0.2, "position": [0.3, 1.2, 0.7],
//                                            "rotation": [0, 0, -20], "scale": [1.2, 1.2, 1.2]}]}},
//          "events": [{"time": 0.5, "message": "Hit", "float": 12.5}],
//          "hooks": ["EnemyAttackAnimation"]},
//         {"name": "Block",
//          "clip": {"length": 1, "loop": true,
//                   "bones": {"HandLeft": [{"time": 0, "position": [-0.15, 1.5, 0.3]}]}}}
//       ],
//       "transitions": [
//         {"from": "Idle", "to": "Punch Right", "conditions": [{"parameter": "Punch"}], "duration": 0.1},
//         {"from": "Punch Right", "to": "Idle", "hasExitTime": true, "exitTime": 0.9, "duration": 0.25},
//         {"from": "Any State", "to": "Block", "conditions": [{"parameter": "Guarding", "mode": "true"}],
//          "duration": 0.2},
//         {"from": "Block", "to": "Idle", "conditions": [{"parameter": "Guarding", "mode": "false"}]}
//       ]
//     }
//
// tests/engine/animation/data/FighterController.json is a fuller example.
//
// parameters   Each has a unique "name" and a "type": "float" (a number), "bool", or "trigger" (a bool
//              that a transition using it resets when it fires). "default" sets the value the animator
//              starts with (0 or false when omitted); triggers start unset and take no default.
// entry        The state the animator starts in; the first state when omitted.
// states       At least one. Each has a unique "name" and:
//   clip       required: "length" in seconds (more than 0); "loop" (false by default) makes the state
//              repeat; "bones" maps bone names to keyframes. The animator poses the descendants of its
//              object that carry those names. A keyframe has a "time" in seconds from 0 to the length,
//              later than the keyframe before it, and sets any of "position", "rotation" (Euler
//              angles in degrees, as Transform::SetLocalEulerAngles takes them) and "scale", each
//              [x, y, z] in the bone's parent's space. See AnimationClip.h for how keys interpolate; a
//              looping clip that should not jump where it wraps ends on the keys it starts with.
//   speed      how fast the state plays, 1 by default, 0 or more.
//   speedParameter  the name of a float parameter that multiplies "speed" while the state plays. A
//              product below 0 counts as 0: a state's time never runs backwards.
//   events     "time" is normalized (0 is the start, 1 the end of the clip) from 0 to 1; "message" is
//              the name the animator sends to its object (GameObject::SendMessage) when the state's
//              time passes that point, on every loop. At most one of "float", "int" and "string"
//              gives the message an argument of that type; without one the argument is empty.
//   hooks      names that code binds state hooks to (Animator::AddNamedHook), so one hook can serve
//              every state that lists its name.
// transitions  Checked in this order once a frame, after time has advanced and when no transition is
//              under way: those from "Any State" first, then the current state's own, each list in the
//              order of the file; the first that can go, goes.
//   from, to   state names; "from" may be "Any State", and such a transition never goes to the state
//              already playing.
//   conditions all must hold. "parameter" names one; "mode" is "true" (the default) or "false" for
//              bools, "true" (or omitted) for triggers, and "greater" or "less" for floats, which
//              compare strictly with "threshold".
//   hasExitTime, exitTime   when set, the transition can go only once the state's normalized time
//              reaches exitTime (1 by default). On a looping state an exit time below 1 is reached each
//              time a loop passes it; otherwise it stays reached once passed. Not for "Any State".
//   duration   the cross-fade, normalized to the length of the state being left (0.25 of a 0.4 s
//              clip blends for 0.1 s); 0, the default, switches at once.
//   A transition needs conditions or an exit time: one with neither would go every frame.
//
// Any fault (an unknown state or parameter, a bad number, a mode that does not suit the parameter)
// refuses the file with an AssetError naming the file and the field, such as
// `Fighter.json: field "transitions[2].conditions[0].parameter": no parameter named "Jump"`.

#include "engine/animation/AnimationClip.h"
#include "engine/assets/DataAsset.h"

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

enum class AnimatorParameterType { Float, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    std::uint32_t hash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    // Bools and triggers hold 0 or 1.
    float defaultValue = 0.0f;
};

enum class AnimatorConditionMode { True, False, Greater, Less };

struct AnimatorCondition {
    int parameter = 0;
    AnimatorConditionMode mode = AnimatorConditionMode::True;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    static constexpr int AnyState = -1;

    int from = AnyState;
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    // Normalized to the length of the state being left.
    float duration = 0.0f;
};

struct AnimationEvent {
    float time = 0.0f; // normalized
    std::string message;
    // Empty, a float, an int or a std::string.
    std::any argument;
};

struct AnimatorState {
    std::string name;
    std::uint32_t hash = 0;
    AnimationClip clip;
    float speed = 1.0f;
    // A float parameter multiplying speed, or -1.
    int speedParameter = -1;
    // In time order.
    std::vector<AnimationEvent> events;
    std::vector<std::uint32_t> hookNames;
    // Indices into the controller's transitions, in the order of the file.
    std::vector<int> transitions;
};

class AnimatorController final : public DataAsset {
public:
    static constexpr std::string_view AssetType = "AnimatorController";
    static constexpr std::string_view AnyStateName = "Any State";

    AnimatorController() = default;

    // Reads a controller from a document already in memory, for controllers made in code; errors name
    // the controller as their file. Throws AssetError.
    static std::unique_ptr<AnimatorController> FromJson(std::string name, const nlohmann::json& document);

    const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
    const std::vector<AnimatorState>& States() const { return _states; }
    const std::vector<AnimatorTransition>& Transitions() const { return _transitions; }
    // Indices of the transitions from "Any State", in the order of the file.
    const std::vector<int>& AnyStateTransitions() const { return _anyStateTransitions; }
    int EntryState() const { return _entryState; }
    // Every bone some clip poses; clips' tracks index this list.
    const std::vector<std::string>& BoneNames() const { return _boneNames; }

    // -1 when the controller has no state or parameter of that name hash.
    int FindState(std::uint32_t nameHash) const;
    int FindParameter(std::uint32_t nameHash) const;
    // Whether any state lists this hook name.
    bool ListsHook(std::uint32_t hookNameHash) const;

protected:
    void Read(const AssetReader& reader) override;

private:
    explicit AnimatorController(std::string name) : DataAsset(std::move(name)) {}

    void ReadParameters(const AssetReader& reader);
    void ReadStates(const AssetReader& reader);
    void ReadState(const AssetReader& reader, AnimatorState& state);
    void ReadTransitions(const AssetReader& reader);
    int StateNamed(const AssetReader& reader, std::string_view field) const;
    int ParameterNamed(const AssetReader& reader, std::string_view field) const;

    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimatorState> _states;
    std::vector<AnimatorTransition> _transitions;
    std::vector<int> _anyStateTransitions;
    std::vector<std::string> _boneNames;
    std::unordered_map<std::uint32_t, int> _stateByHash;
    std::unordered_map<std::uint32_t, int> _parameterByHash;
    int _entryState = 0;
};

} // namespace Engine
