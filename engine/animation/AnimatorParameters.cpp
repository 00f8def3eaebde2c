// The animator's parameters, and the finding of states and parameters by name or hash.

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"

#include <cmath>

namespace Engine {
namespace {

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
    case AnimatorParameterType::Float:
        return "a float";
    case AnimatorParameterType::Bool:
        return "a bool";
    case AnimatorParameterType::Trigger:
        return "a trigger";
    }
    return "a parameter";
}

} // namespace

bool Animator::GetBool(std::string_view name) const {
    // The overloads taking a name pass it along with its hash so that warnings can quote it; those
    // taking a hash leave it empty. The lookup itself uses the hash alone.
    return ParameterValue({AnimatorHash(name), name}, AnimatorParameterType::Bool) != 0.0f;
}
bool Animator::GetBool(std::uint32_t hash) const {
    return ParameterValue({hash, {}}, AnimatorParameterType::Bool) != 0.0f;
}
void Animator::SetBool(std::string_view name, bool value) {
    SetParameterValue({AnimatorHash(name), name}, AnimatorParameterType::Bool, value ? 1.0f : 0.0f);
}
void Animator::SetBool(std::uint32_t hash, bool value) {
    SetParameterValue({hash, {}}, AnimatorParameterType::Bool, value ? 1.0f : 0.0f);
}

float Animator::GetFloat(std::string_view name) const {
    return ParameterValue({AnimatorHash(name), name}, AnimatorParameterType::Float);
}
float Animator::GetFloat(std::uint32_t hash) const {
    return ParameterValue({hash, {}}, AnimatorParameterType::Float);
}
void Animator::SetFloat(std::string_view name, float value) {
    SetParameterValue({AnimatorHash(name), name}, AnimatorParameterType::Float, value);
}
void Animator::SetFloat(std::uint32_t hash, float value) {
    SetParameterValue({hash, {}}, AnimatorParameterType::Float, value);
}
void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    SetDampedFloat({AnimatorHash(name), name}, value, dampTime, deltaTime);
}
void Animator::SetFloat(std::uint32_t hash, float value, float dampTime, float deltaTime) {
    SetDampedFloat({hash, {}}, value, dampTime, deltaTime);
}

void Animator::SetTrigger(std::string_view name) {
    SetParameterValue({AnimatorHash(name), name}, AnimatorParameterType::Trigger, 1.0f);
}
void Animator::SetTrigger(std::uint32_t hash) {
    SetParameterValue({hash, {}}, AnimatorParameterType::Trigger, 1.0f);
}
void Animator::ResetTrigger(std::string_view name) {
    SetParameterValue({AnimatorHash(name), name}, AnimatorParameterType::Trigger, 0.0f);
}
void Animator::ResetTrigger(std::uint32_t hash) {
    SetParameterValue({hash, {}}, AnimatorParameterType::Trigger, 0.0f);
}

float Animator::ParameterValue(Key key, AnimatorParameterType type) const {
    const int index = FindParameter(key, type);
    // A missing parameter, or one of another type, reads as 0, which GetBool turns into false. The
    // index comes from the controller's list, so _parameters must keep the same order and length
    // as that list.
    return index < 0 ? 0.0f : _parameters[static_cast<std::size_t>(index)];
}

void Animator::SetParameterValue(Key key, AnimatorParameterType type, float value) {
    const int index = FindParameter(key, type);
    // A failed lookup has already warned and changes nothing.
    if (index >= 0) _parameters[static_cast<std::size_t>(index)] = value;
}

void Animator::SetDampedFloat(Key key, float value, float dampTime, float deltaTime) {
    const int index = FindParameter(key, AnimatorParameterType::Float);
    if (index < 0) return;
    float& current = _parameters[static_cast<std::size_t>(index)];
    // Written as a negation so that NaN also lands here. With no positive damping time the value
    // jumps straight to the target, which also keeps the division below away from zero.
    if (!(dampTime > 0.0f)) {
        current = value;
        return;
    }
    // No time has passed, so the value stays put. A negative step would make the exponential
    // exceed 1 and push the value away from its target.
    if (!(deltaTime > 0.0f)) return;
    // The gap to the target shrinks by the factor exp(-deltaTime / dampTime), so for a fixed
    // target two half steps end where one full step does, whatever the frame rate. From 0 towards
    // 10 with both times at 0.1, the factor is about 0.368 and the result about 6.32. The factor
    // stays below 1 for ordinary steps, so the value does not overshoot.
    current = value + (current - value) * std::exp(-deltaTime / dampTime);
}

int Animator::FindState(Key key) const {
    // Has to come before the lookup, which goes through _controller.
    if (!HasStates()) {
        WarnOnce("no controller to find the state " + Describe(key) + " in");
        return -1;
    }
    const int state = _controller->FindState(key.hash);
    if (state < 0)
        WarnOnce("no state " + Describe(key) + " in the controller \"" + _controller->Name() + "\"");
    return state;
}

int Animator::FindParameter(Key key, AnimatorParameterType type) const {
    if (!HasStates()) {
        WarnOnce("no controller to find the parameter " + Describe(key) + " in");
        return -1;
    }
    const int index = _controller->FindParameter(key.hash);
    if (index < 0) {
        WarnOnce("no parameter " + Describe(key) + " in the controller \"" + _controller->Name() + "\"");
        return -1;
    }
    // The type must match exactly, for reads as well as writes. This keeps SetFloat from storing
    // something like 0.5 in a bool or trigger, which hold only 0 or 1, and SetBool from setting a
    // trigger.
    const AnimatorParameterType actual = _controller->Parameters()[static_cast<std::size_t>(index)].type;
    if (actual != type) {
        WarnOnce("the parameter " + Describe(key) + " is " + TypeName(actual) + ", not " + TypeName(type));
        return -1;
    }
    return index;
}

std::string Animator::Describe(Key key) {
    // An empty name means the caller gave only a hash, which cannot be turned back into text, so
    // the number is shown instead.
    if (!key.name.empty()) return "\"" + std::string(key.name) + "\"";
    return "with hash " + std::to_string(key.hash);
}

bool Animator::IsLayerZero(int layer) const {
    if (layer == 0) return true;
    WarnOnce("only layer 0 exists; layer " + std::to_string(layer) + " was asked for");
    return false;
}

void Animator::WarnOnce(const std::string& text) const {
    // Remembers the whole text, so a faulty call made every frame logs once, while another name or
    // another controller still gets its own warning.
    if (!_warned.insert(text).second) return;
    Debug::LogWarning("Animator on \"" + GetGameObject().Name() + "\": " + text);
}

} // namespace Engine
