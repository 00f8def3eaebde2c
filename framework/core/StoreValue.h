#pragma once
// StoreValueSimple that also remembers the value it held before its latest change.

#include "engine/events/Event.h"
#include "framework/core/SettledDispatch.h"

#include <concepts>
#include <functional>
#include <utility>

namespace Vantor::Core {

template <class T>
requires std::equality_comparable<T> && std::copy_constructible<T>
class StoreValue {
public:
    using Callback = std::function<void(T)>;

    // Told of each change with the value written, in subscription order.
    Engine::Event<T> OnValueChanged;

    // Until the first change there is no earlier value, so OldValue reads the initial one.
    StoreValue() : _value{}, _oldValue{} {}
    explicit StoreValue(T initValue) : _value(std::move(initValue)), _oldValue(_value) {}
    StoreValue(T initValue, Callback onValueChangedCallback)
        : _value(std::move(initValue)), _onValueChangedCallback(std::move(onValueChangedCallback)),
          _oldValue(_value) {}
    // A template so that a callable is never taken for an initial value that it converts to, such as a
    // captureless lambda's function pointer for a bool.
    template <class F>
    requires std::invocable<F&, T> && std::constructible_from<Callback, F>
    explicit StoreValue(F&& onValueChangedCallback)
        : _value{}, _onValueChangedCallback(std::forward<F>(onValueChangedCallback)), _oldValue{} {}

    const T& Value() const { return _value; }
    // The value held just before the latest change.
    const T& OldValue() const { return _oldValue; }

    // OldValue is updated before anyone is told, so subscribers can read both values. Writes from
    // subscribers follow StoreValueSimple's rule.
    void SetValue(T value) {
        if (_value == value) return;
        _oldValue = _value;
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
    T _oldValue;
};

} // namespace Vantor::Core
