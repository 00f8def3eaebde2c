#pragma once
// Tweens of any object's property, reached through its getter and setter.
//
//   Engine::TweenProperty<&Slider::Value, &Slider::SetValue>(slider, 1.0f, 0.25f);
//   Engine::TweenThroughSetter<&Image::SetFill>(image, 0.0f, 1.0f, 0.3f);  // no getter: give both ends
//   Engine::TweenAlpha<&Image::Color, &Image::SetColor>(image, 0.0f, 0.2f); // a colour's alpha alone
//   Engine::TweenValue(_glow, 1.0f, 0.5f, this);                              // a variable
//
// A shortcut for a new property is one line over these:
//   inline Engine::Tween TweenFill(Image& image, float to, float duration) {
//       return Engine::TweenProperty<&Image::Fill, &Image::SetFill>(image, to, duration);
//   }
// Getters and setters may be member functions, data members or free functions taking the target; the
// value is a float, vec2, vec3, vec4 (colours too) or quat (blended the short way round).
//
// A tween stops when its owner is destroyed: the target itself when it is an Object (a component), the
// object of a target that has one (a transform). TweenValue is told its owner, if any.

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"

#include <type_traits>

namespace Engine {

template <class Target>
Object* TweenOwnerOf(Target& target) {
    if constexpr (std::is_base_of_v<Object, Target>) {
        return &target;
    } else if constexpr (requires { target.GetGameObject(); }) {
        return &target.GetGameObject();
    } else {
        return nullptr;
    }
}

template <auto Getter, auto Setter, class Target>
Tween TweenProperty(Target& target, const detail::PropertyValue<Getter, Target>& to, float duration) {
    using Value = detail::PropertyValue<Getter, Target>;
    const TweenTarget property{&target, MakeTweenGetter<Getter, Target>(),
                               MakeTweenSetter<Setter, Target, Value>(), TweenOwnerOf(target)};
    return TweenManager::Current().To(property, BlendOf<Value>, PackTweenValue(to), duration);
}

template <auto Setter, class Target, TweenableValue Value>
Tween TweenThroughSetter(Target& target, const Value& from, const std::type_identity_t<Value>& to,
                         float duration) {
    const TweenTarget property{&target, nullptr, MakeTweenSetter<Setter, Target, Value>(),
                               TweenOwnerOf(target)};
    return TweenManager::Current()
        .To(property, BlendOf<Value>, PackTweenValue(to), duration)
        .From(from, FromValue::Absolute, ApplyFrom::OnStart);
}

// Tweens the alpha of a colour property, leaving its red, green and blue as they are meanwhile.
template <auto Getter, auto Setter, class Target>
Tween TweenAlpha(Target& target, float to, float duration) {
    const TweenGetter get = [](void* object) {
        return glm::vec4(detail::ReadProperty<Getter>(*static_cast<Target*>(object)).a, 0.0f, 0.0f, 0.0f);
    };
    const TweenSetter set = [](void* object, const glm::vec4& value) {
        Target& owner = *static_cast<Target*>(object);
        glm::vec4 colour = detail::ReadProperty<Getter>(owner);
        colour.a = value.x;
        detail::WriteProperty<Setter>(owner, colour);
    };
    return TweenManager::Current().To({&target, get, set, TweenOwnerOf(target)}, TweenBlend::Lerp,
                                      PackTweenValue(to), duration);
}

template <TweenableValue Value>
Tween TweenValue(Value& value, const std::type_identity_t<Value>& to, float duration,
                 Object* owner = nullptr) {
    const TweenGetter get = [](void* object) { return PackTweenValue(*static_cast<Value*>(object)); };
    const TweenSetter set = [](void* object, const glm::vec4& packed) {
        *static_cast<Value*>(object) = UnpackTweenValue<Value>(packed);
    };
    return TweenManager::Current().To({&value, get, set, owner}, BlendOf<Value>, PackTweenValue(to),
                                      duration);
}

} // namespace Engine
