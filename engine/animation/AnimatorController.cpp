/*
 * Builds a controller from a JSON document, turning names into indices and refusing what the
 * animator could not play. Parameters are read first, then states, the entry state and
 * transitions, because each step looks up names the earlier ones registered. Anything malformed
 * ends in a Fail on the reader, which the code relies on not returning. Checking here is what lets
 * the animator use the stored state and parameter indices without testing them again.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/AnimatorHash.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Reads a name that must be there, with separate errors for a missing field and an empty one.
std::string RequiredName(const AssetReader& reader, std::string_view field) {
    if (!reader.Has(field)) reader.Fail(field, "missing");
    std::string name = reader.String(field, {});
    if (name.empty()) reader.Fail(field, "is empty");
    return name;
}

// Names are known by their hash at run time, so two names sharing one would be the same name there.
void Register(std::unordered_map<std::uint32_t, int>& byHash, std::uint32_t hash, int index,
              const std::string& name, const std::vector<std::string>& names, const AssetReader& reader) {
    // An existing entry is left as it is, so found->second is the first user's index. That index
    // must also be its place in `names`, which is why callers add to both lists in step.
    const auto [found, added] = byHash.emplace(hash, index);
    if (added) return;
    const std::string& other = names[static_cast<std::size_t>(found->second)];
    if (other == name) reader.Fail("name", Quoted(name) + " is used twice");
    reader.Fail("name", Quoted(name) + " has the same hash as " + Quoted(other) + "; rename one");
}

// The type has no default: it decides how the parameter's default value and its conditions are
// read.
AnimatorParameterType ParameterType(const AssetReader& reader) {
    if (!reader.Has("type")) reader.Fail("type", "missing");
    const std::string type = reader.String("type", {});
    if (type == "float") return AnimatorParameterType::Float;
    if (type == "bool") return AnimatorParameterType::Bool;
    if (type == "trigger") return AnimatorParameterType::Trigger;
    reader.Fail("type", "expected \"float\", \"bool\" or \"trigger\", got " + Quoted(type));
}

AnimationEvent ReadEvent(const AssetReader& reader) {
    AnimationEvent event;
    if (!reader.Has("time")) reader.Fail("time", "missing");
    event.time = reader.Float("time", event.time);
    if (event.time < 0.0f || event.time > 1.0f) reader.Fail("time", "must be from 0 to 1 (normalized)");
    event.message = RequiredName(reader, "message");
    // Each Has counts as 0 or 1, so the sum is the number of argument fields present.
    const int arguments = reader.Has("float") + reader.Has("int") + reader.Has("string");
    if (arguments > 1) {
        // With at least two present, a missing "string" means that both others are there, so "int"
        // can be blamed. "float" and "string" together blame "string".
        reader.Fail(reader.Has("string") ? "string" : "int",
                    "an event takes at most one of \"float\", \"int\" and \"string\"");
    }
    if (reader.Has("float")) event.argument = reader.Float("float", 0.0f);
    if (reader.Has("int")) event.argument = reader.Int("int", 0);
    if (reader.Has("string")) event.argument = reader.String("string", {});
    return event;
}

// Which modes are allowed depends on the parameter's type, so the parameter has to be resolved
// before its condition's mode is read.
AnimatorConditionMode ConditionMode(const AssetReader& reader, AnimatorParameterType type) {
    const bool isFloat = type == AnimatorParameterType::Float;
    if (!reader.Has("mode")) {
        if (isFloat) reader.Fail("mode", "missing; a float condition is \"greater\" or \"less\"");
        // Bool and trigger conditions may leave the mode out and then test for true.
        return AnimatorConditionMode::True;
    }
    const std::string mode = reader.String("mode", {});
    if (isFloat) {
        if (mode == "greater") return AnimatorConditionMode::Greater;
        if (mode == "less") return AnimatorConditionMode::Less;
        reader.Fail("mode", "a float condition is \"greater\" or \"less\", got " + Quoted(mode));
    }
    // Accepted for bools and triggers alike; only a bool can also be tested for false.
    if (mode == "true") return AnimatorConditionMode::True;
    if (type == AnimatorParameterType::Bool) {
        if (mode == "false") return AnimatorConditionMode::False;
        reader.Fail("mode", "a bool condition is \"true\" or \"false\", got " + Quoted(mode));
    }
    reader.Fail("mode", "a trigger condition is \"true\" or omitted, got " + Quoted(mode));
}

// The fallback passes through the same check as a value from the file. There is no upper limit, so
// exit times and durations may exceed 1.
float NonNegative(const AssetReader& reader, std::string_view field, float fallback) {
    const float value = reader.Float(field, fallback);
    if (value < 0.0f) reader.Fail(field, "must be 0 or more");
    return value;
}

} // namespace

std::unique_ptr<AnimatorController> AnimatorController::FromJson(std::string name,
                                                                 const nlohmann::json& document) {
    // The name is copied here because the next line moves it into the reader.
    std::unique_ptr<AnimatorController> controller(new AnimatorController(name));
    const AssetReader reader(document, std::move(name));
    controller->Read(reader);
    reader.WarnUnknownKeys();
    return controller;
}

// Returns the state's index, or -1 when the hash is unknown. Only hashes are compared, so a caller
// holding the name has to compare that itself, as StateNamed does.
int AnimatorController::FindState(std::uint32_t nameHash) const {
    const auto found = _stateByHash.find(nameHash);
    return found == _stateByHash.end() ? -1 : found->second;
}

int AnimatorController::FindParameter(std::uint32_t nameHash) const {
    const auto found = _parameterByHash.find(nameHash);
    return found == _parameterByHash.end() ? -1 : found->second;
}

// Scans every state's list, which holds hashes rather than the names themselves.
bool AnimatorController::ListsHook(std::uint32_t hookNameHash) const {
    return std::any_of(_states.begin(), _states.end(), [&](const AnimatorState& state) {
        return std::find(state.hookNames.begin(), state.hookNames.end(), hookNameHash) !=
               state.hookNames.end();
    });
}

void AnimatorController::Read(const AssetReader& reader) {
    ReadParameters(reader);
    ReadStates(reader);
    // Without an "entry" the first state in the file is used; ReadStates has already refused an
    // empty list, so index 0 exists.
    _entryState = reader.Has("entry") ? StateNamed(reader, "entry") : 0;
    ReadTransitions(reader);
}

void AnimatorController::ReadParameters(const AssetReader& reader) {
    std::vector<std::string> names;
    for (const AssetReader& entry : reader.Objects("parameters")) {
        AnimatorParameter parameter;
        parameter.name = RequiredName(entry, "name");
        parameter.hash = AnimatorHash(parameter.name);
        parameter.type = ParameterType(entry);
        switch (parameter.type) {
        case AnimatorParameterType::Float:
            parameter.defaultValue = entry.Float("default", 0.0f);
            break;
        case AnimatorParameterType::Bool:
            // Defaults of every type are kept as floats, the form in which the animator stores its
            // parameter values.
            parameter.defaultValue = entry.Bool("default", false) ? 1.0f : 0.0f;
            break;
        case AnimatorParameterType::Trigger:
            if (entry.Has("default")) entry.Fail("default", "a trigger starts unset and takes no default");
            break;
        }
        // Added before Register, with the index taken before the parameter is stored, so both
        // lists agree: the third parameter gets index 2 and its name sits at names[2].
        names.push_back(parameter.name);
        Register(_parameterByHash, parameter.hash, static_cast<int>(_parameters.size()), parameter.name,
                 names, entry);
        _parameters.push_back(std::move(parameter));
    }
}

void AnimatorController::ReadStates(const AssetReader& reader) {
    const std::vector<AssetReader> entries = reader.Objects("states");
    if (entries.empty()) reader.Fail("states", "a controller needs at least one state");
    // Names first, so that states can be read in any order of reference.
    std::vector<std::string> names;
    for (const AssetReader& entry : entries) {
        AnimatorState state;
        state.name = RequiredName(entry, "name");
        state.hash = AnimatorHash(state.name);
        // ReadTransitions takes this name in "from" to mean every state, so a state called that
        // could never have transitions of its own.
        if (state.name == AnyStateName) entry.Fail("name", Quoted(AnyStateName) + " is taken by transitions");
        names.push_back(state.name);
        Register(_stateByHash, state.hash, static_cast<int>(_states.size()), state.name, names, entry);
        _states.push_back(std::move(state));
    }
    // The first pass stored one state per entry in the same order, so the indices match. _states
    // must not grow during this loop, as ReadState holds a reference into it.
    for (std::size_t i = 0; i < entries.size(); ++i) ReadState(entries[i], _states[i]);
}

void AnimatorController::ReadState(const AssetReader& reader, AnimatorState& state) {
    if (!reader.Has("clip")) reader.Fail("clip", "missing");
    // All clips add to one list of bone names, so a bone index means the same bone in every state,
    // and two clips can be blended by index.
    state.clip = AnimationClip::Read(reader.Object("clip"), _boneNames);
    state.speed = NonNegative(reader, "speed", state.speed);
    if (reader.Has("speedParameter")) {
        state.speedParameter = ParameterNamed(reader, "speedParameter");
        // The animator multiplies the state's speed by this value, so bools and triggers are
        // refused.
        const AnimatorParameter& parameter = _parameters[static_cast<std::size_t>(state.speedParameter)];
        if (parameter.type != AnimatorParameterType::Float) {
            reader.Fail("speedParameter", Quoted(parameter.name) + " is not a float parameter");
        }
    }
    for (const AssetReader& event : reader.Objects("events")) state.events.push_back(ReadEvent(event));
    // Events end up in ascending time, and the stable sort keeps file order among equals: A at
    // 0.5, B at 0.2 and C at 0.5 become B, A, C.
    std::stable_sort(state.events.begin(), state.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    for (const std::string& hook : reader.StringList("hooks", {})) {
        if (hook.empty()) reader.Fail("hooks", "a hook name is empty");
        state.hookNames.push_back(AnimatorHash(hook));
    }
}

void AnimatorController::ReadTransitions(const AssetReader& reader) {
    for (const AssetReader& entry : reader.Objects("transitions")) {
        AnimatorTransition transition;
        const std::string from = RequiredName(entry, "from");
        // The reserved name is tested first, because no state is registered under it and the
        // lookup would fail.
        transition.from = from == AnyStateName ? AnimatorTransition::AnyState : StateNamed(entry, "from");
        transition.to = StateNamed(entry, "to");
        for (const AssetReader& condition : entry.Objects("conditions")) {
            const int parameter = ParameterNamed(condition, "parameter");
            const AnimatorParameterType type = _parameters[static_cast<std::size_t>(parameter)].type;
            const AnimatorConditionMode mode = ConditionMode(condition, type);
            const bool compares =
                mode == AnimatorConditionMode::Greater || mode == AnimatorConditionMode::Less;
            // A comparison must state its threshold, and the other modes must not have one, so
            // that a value that would be ignored is reported.
            if (compares && !condition.Has("threshold")) condition.Fail("threshold", "missing");
            if (!compares && condition.Has("threshold")) {
                condition.Fail("threshold", "only float conditions compare with a threshold");
            }
            // For true and false conditions the threshold is stored as 0 and plays no part in the
            // test.
            transition.conditions.push_back({parameter, mode, condition.Float("threshold", 0.0f)});
        }
        transition.hasExitTime = entry.Bool("hasExitTime", transition.hasExitTime);
        if (transition.hasExitTime && transition.from == AnimatorTransition::AnyState) {
            entry.Fail("hasExitTime", "a transition from \"Any State\" has no exit time");
        }
        // Reports an exit time that would have no effect, as the animator looks at it only when
        // hasExitTime is set.
        if (!transition.hasExitTime && entry.Has("exitTime")) {
            entry.Fail("exitTime", "is set but \"hasExitTime\" is not true");
        }
        transition.exitTime = NonNegative(entry, "exitTime", transition.exitTime);
        transition.duration = NonNegative(entry, "duration", transition.duration);
        // With neither, nothing would hold the transition back: the animator takes an empty
        // condition list as fulfilled.
        if (transition.conditions.empty() && !transition.hasExitTime) {
            entry.Fail("conditions",
                       "a transition needs conditions or an exit time, or it would go every frame");
        }
        // Taken before the transition is stored below, so it is the place it will have. Indices
        // are filed in file order, which becomes the order of priority when several could go in
        // the same update.
        const int index = static_cast<int>(_transitions.size());
        if (transition.from == AnimatorTransition::AnyState) {
            _anyStateTransitions.push_back(index);
        } else {
            _states[static_cast<std::size_t>(transition.from)].transitions.push_back(index);
        }
        _transitions.push_back(std::move(transition));
    }
}

int AnimatorController::StateNamed(const AssetReader& reader, std::string_view field) const {
    const std::string name = RequiredName(reader, field);
    const int index = FindState(AnimatorHash(name));
    // The name is compared as well as the hash, since a misspelt name might happen to share the
    // hash of a real state and would silently lead there.
    if (index < 0 || _states[static_cast<std::size_t>(index)].name != name) {
        reader.Fail(field, "no state named " + Quoted(name));
    }
    return index;
}

// Works as StateNamed does, name comparison included. ReadParameters must have run before it,
// which is why Read starts with the parameters.
int AnimatorController::ParameterNamed(const AssetReader& reader, std::string_view field) const {
    const std::string name = RequiredName(reader, field);
    const int index = FindParameter(AnimatorHash(name));
    if (index < 0 || _parameters[static_cast<std::size_t>(index)].name != name) {
        reader.Fail(field, "no parameter named " + Quoted(name));
    }
    return index;
}

} // namespace Engine
