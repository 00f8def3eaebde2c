#pragma once
// Base of everything that lives in a scene, and the weak handle that outlives it.
//
// A WeakRef reads as empty once its target has been destroyed (at the end of the frame in which
// Destroy was asked for). Use it wherever a reference can outlive its target: statics, services
// kept across scene loads, "does that manager still exist" checks. Plain pointers are fine inside
// one scene, where owner and target go together.
//
// A DestroyHook is told when an object goes, before it is gone, so that whatever keeps records about
// the object (a tween manager, the tweens it owns) can drop them.

#include "engine/EngineFwd.h"

#include <cstdint>
#include <utility>

namespace Engine {

namespace detail {

// Whether an object still lives, shared by the object and its weak handles and freed with the last of
// them. Counted without atomics, unlike a shared_ptr: objects and their handles stay on the main
// thread, and handles are made by the hundred a frame (every controller move and animator step).
class LifeToken {
public:
    LifeToken() = default;
    LifeToken(const LifeToken& other) : _state(other._state) {
        if (_state) ++_state->holders;
    }
    LifeToken(LifeToken&& other) noexcept : _state(std::exchange(other._state, nullptr)) {}
    LifeToken& operator=(LifeToken other) noexcept {
        std::swap(_state, other._state);
        return *this;
    }
    ~LifeToken() {
        if (_state && --_state->holders == 0) delete _state;
    }

    static LifeToken Living() {
        LifeToken token;
        token._state = new State{1, true};
        return token;
    }

    explicit operator bool() const { return _state != nullptr; }
    bool Alive() const { return _state && _state->alive; }
    void Expire() {
        if (_state) _state->alive = false;
    }

private:
    struct State {
        std::uint32_t holders;
        bool alive;
    };
    State* _state = nullptr;
};

} // namespace detail

// An object has at most one hook at a time, and keeps one number for it, which only the hook reads
// (where its records about the object start), so that finding them needs no lookup.
class DestroyHook {
protected:
    ~DestroyHook() = default;

    // Called from the object's destructor while the object is still hooked.
    virtual void OnObjectDestroyed(Object& object) = 0;

    static DestroyHook* HookOf(const Object& object);
    static std::uint32_t MarkOf(const Object& object);
    // A null hook unhooks the object.
    static void SetHook(Object& object, DestroyHook* hook, std::uint32_t mark = 0);
    static void SetMark(Object& object, std::uint32_t mark);

private:
    friend class Object;
};

class Object {
public:
    Object() = default;
    virtual ~Object() {
        Expire();
        if (_destroyHook) _destroyHook->OnObjectDestroyed(*this);
    }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // True from Destroy until the object is really gone at the end of the frame.
    bool IsDestroying() const { return _destroying; }

protected:
    void MarkDestroying() { _destroying = true; }
    void Expire() { _life.Expire(); }

private:
    template <class T>
    friend class WeakRef;
    friend class Runtime;
    friend class DestroyHook;

    // Made on first use, so objects nobody holds weakly cost no allocation.
    const detail::LifeToken& LifeToken() const {
        if (!_life) _life = detail::LifeToken::Living();
        return _life;
    }

    mutable detail::LifeToken _life;
    DestroyHook* _destroyHook = nullptr;
    std::uint32_t _destroyHookMark = 0;
    bool _destroying = false;
};

inline DestroyHook* DestroyHook::HookOf(const Object& object) { return object._destroyHook; }
inline std::uint32_t DestroyHook::MarkOf(const Object& object) { return object._destroyHookMark; }
inline void DestroyHook::SetHook(Object& object, DestroyHook* hook, std::uint32_t mark) {
    object._destroyHook = hook;
    object._destroyHookMark = mark;
}
inline void DestroyHook::SetMark(Object& object, std::uint32_t mark) { object._destroyHookMark = mark; }

template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* target) { Reset(target); } // NOLINT: implicit on purpose, like a pointer

    void Reset(T* target = nullptr) {
        _target = target;
        _life = target ? static_cast<const Object*>(target)->LifeToken() : detail::LifeToken();
    }

    T* Get() const { return _life.Alive() ? _target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    friend bool operator==(const WeakRef& a, const WeakRef& b) { return a.Get() == b.Get(); }

private:
    detail::LifeToken _life;
    T* _target = nullptr;
};

} // namespace Engine
