#pragma once
// Base of everything that lives in a scene, and the weak handle that outlives it.
//
// A WeakRef reads as empty once its target has been destroyed (at the end of the frame in which
// Destroy was asked for). Use it wherever a reference can outlive its target: statics, services
// kept across scene loads, "does that manager still exist" checks. Plain pointers are fine inside
// one scene, where owner and target go together.

#include "engine/EngineFwd.h"

#include <cstdint>
#include <memory>

namespace Engine {

class Object {
public:
    Object() = default;
    virtual ~Object() {
        Expire();
        if (_tweens) ReleaseTweens();
    }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // True from Destroy until the object is really gone at the end of the frame.
    bool IsDestroying() const { return _destroying; }

protected:
    void MarkDestroying() { _destroying = true; }
    void Expire() {
        if (_life) *_life = false;
    }

private:
    template <class T>
    friend class WeakRef;
    friend class Runtime;
    friend class TweenManager;

    // Made on first use, so objects nobody holds weakly cost no allocation.
    const std::shared_ptr<bool>& LifeToken() const {
        if (!_life) _life = std::make_shared<bool>(true);
        return _life;
    }

    // Stops the tweens this object owns; defined with the tween manager.
    void ReleaseTweens();

    mutable std::shared_ptr<bool> _life;
    // The manager running tweens this object owns, and the first of the list they form there.
    TweenManager* _tweens = nullptr;
    std::uint32_t _firstTween = 0;
    bool _destroying = false;
};

template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* target) { Reset(target); } // NOLINT: implicit on purpose, like a pointer

    void Reset(T* target = nullptr) {
        _target = target;
        _life = target ? static_cast<const Object*>(target)->LifeToken() : nullptr;
    }

    T* Get() const { return _life && *_life ? _target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    friend bool operator==(const WeakRef& a, const WeakRef& b) { return a.Get() == b.Get(); }

private:
    std::shared_ptr<const bool> _life;
    T* _target = nullptr;
};

} // namespace Engine
