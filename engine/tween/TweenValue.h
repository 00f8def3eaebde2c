#pragma once
// How a tween reaches the value it moves.
//
// Whatever its type (float, vec2, vec3, vec4 or a colour, quaternion), a value travels through the tween
// manager as four floats, and a target is reached through two plain function pointers: the manager
// never instantiates anything per value type, and a frame calls no std::function.

#include "engine/EngineFwd.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <type_traits>

namespace Engine {

using TweenGetter = glm::vec4 (*)(void* object);
using TweenSetter = void (*)(void* object, const glm::vec4& value);
// Turns an object to face along a path, given the path's direction there.
using TweenOrienter = void (*)(void* object, const glm::vec3& direction);

// How values between the two ends are made: component by component, or along the shortest arc
// between two rotations.
enum class TweenBlend : std::uint8_t { Lerp, Slerp };

// One property of one object. Without a getter, a tween of it needs a From value. The owner, when
// there is one, is the object whose destruction stops the tween.
struct TweenTarget {
    void* object = nullptr;
    TweenGetter get = nullptr;
    TweenSetter set = nullptr;
    Object* owner = nullptr;
};

template <class Value>
concept TweenableValue = std::same_as<Value, float> || std::same_as<Value, glm::vec2> ||
    std::same_as<Value, glm::vec3> || std::same_as<Value, glm::vec4> || std::same_as<Value, glm::quat>;

template <TweenableValue Value>
inline constexpr TweenBlend BlendOf = std::same_as<Value, glm::quat> ? TweenBlend::Slerp : TweenBlend::Lerp;

inline glm::vec4 PackTweenValue(float value) { return {value, 0.0f, 0.0f, 0.0f}; }
inline glm::vec4 PackTweenValue(const glm::vec2& value) { return {value, 0.0f, 0.0f}; }
inline glm::vec4 PackTweenValue(const glm::vec3& value) { return {value, 0.0f}; }
inline glm::vec4 PackTweenValue(const glm::vec4& value) { return value; }
inline glm::vec4 PackTweenValue(const glm::quat& value) { return {value.x, value.y, value.z, value.w}; }

template <TweenableValue Value>
Value UnpackTweenValue(const glm::vec4& packed) {
    if constexpr (std::same_as<Value, float>)
        return packed.x;
    else if constexpr (std::same_as<Value, glm::vec2>)
        return glm::vec2(packed);
    else if constexpr (std::same_as<Value, glm::vec3>)
        return glm::vec3(packed);
    else if constexpr (std::same_as<Value, glm::vec4>)
        return packed;
    else
        return glm::quat(packed.w, packed.x, packed.y, packed.z);
}

namespace detail {

// Reads through a getter member function, a data member or a free function taking the target.
template <auto Getter, class Target>
decltype(auto) ReadProperty(Target& target) {
    return std::invoke(Getter, target);
}

// Writes through a setter member function, a data member or a free function taking the target.
template <auto Setter, class Target, class Value>
void WriteProperty(Target& target, const Value& value) {
    if constexpr (std::is_member_object_pointer_v<decltype(Setter)>)
        std::invoke(Setter, target) = value;
    else
        std::invoke(Setter, target, value);
}

template <auto Getter, class Target>
using PropertyValue = std::remove_cvref_t<decltype(ReadProperty<Getter>(std::declval<Target&>()))>;

} // namespace detail

template <auto Getter, class Target>
TweenGetter MakeTweenGetter() {
    return [](void* object) {
        return PackTweenValue(detail::ReadProperty<Getter>(*static_cast<Target*>(object)));
    };
}

template <auto Setter, class Target, TweenableValue Value>
TweenSetter MakeTweenSetter() {
    return [](void* object, const glm::vec4& value) {
        detail::WriteProperty<Setter>(*static_cast<Target*>(object), UnpackTweenValue<Value>(value));
    };
}

} // namespace Engine
