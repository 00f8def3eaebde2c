#pragma once
// A held value that tells its subscribers when it really changes. Writing the value it already holds
// does nothing; construction never notifies.

#include "engine/events/Event.h"
#include "framework/core/SettledDispatch.h"

#include <concepts>
#include <functional>
#include <utility>

namespace Vantor::Core {

template <class T>
requires std::equality_comparable<T> && std::copy_constructible<T>
class StoreValueSimple {
public:
    using Callback = std::function<void(T)>;

    // Told of each change with the value written, in subscription order.
    Engine::Event<T> OnValueChanged;

    StoreValueSimple() : _value{} {}
    explicit StoreValueSimple(T initValue) : _value(std::move(initValue)) {}
    StoreValueSimple(T initValue, Callback onValueChangedCallback)
        : _value(std::move(initValue)), _onValueChangedCallback(std::move(onValueChangedCallback)) {}
    // A template so that a callable is never taken for an initial value that it converts to, such as a
    // captureless lambda's function pointer for a bool.
    template <class F>
    requires std::invocable<F&, T> && std::constructible_from<Callback, F>
    explicit StoreValueSimple(F&& onValueChangedCallback)
        : _value{}, _onValueChangedCallback(std::forward<F>(onValueChangedCallback)) {}

    const T& Value() const { return _value; }

    // Subscribers of OnValueChanged first, then the construction callback. A subscriber that writes
    // again is not answered at once: once the round is over everyone is told the new value, so the
    // last word each hears is the value held (see SettledDispatch.h).
    void SetValue(T value) {
        if (_value == value) return;
        _value = std::move(value);
        detail::SettledDispatch(_value, _dispatching, [this](const T& told) {
            OnValueChanged.Invoke(told);
            if (_onValueChangedCallback && _value == told) _onValueChangedCallback(told);
        });
    }

private:
    T _value;
    Callback _onValueChangedCallback;
    bool _dispatching = false;
};

} // namespace Vantor::Core
