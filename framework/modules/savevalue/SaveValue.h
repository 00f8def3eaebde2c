#pragma once
// What the three kinds of saved value share: the current value, its change event and the changed flag.
// Every write of the value tells the listeners, also when the value stays the same.

#include "engine/events/Event.h"
#include "engine/save/SaveStore.h"
#include "framework/modules/savevalue/BaseSaveValue.h"
#include "framework/shared/StoredInRange.h"

#include <cmath>
#include <type_traits>

namespace Vantor::Modules::SaveValueSystem {

template <class T>
class SaveValue : public BaseSaveValue {
    static_assert(std::is_same_v<T, bool> || std::is_same_v<T, float> || std::is_same_v<T, int>,
                  "the save store keeps bools, floats and ints");

public:
    Engine::Event<T> OnValueChanged;

    T CurrentValue() const { return _currentValue; }

    void Setup() override {
        const T stored = LoadStored();
        WriteCurrentValue(stored);
        if constexpr (!std::is_same_v<T, bool>) {
            const std::string key = GetStoreKey();
            if (_currentValue != stored && Engine::SaveStore::HasKey(key))
                Shared::WarnStoredValueReplaced(key, stored, _currentValue);
        }
        _hasChanged = false;
    }

    void Save() override {
        if (!_hasChanged) return;
        const std::string key = GetStoreKey();
        if constexpr (std::is_same_v<T, bool>) Engine::SaveStore::SetBool(key, _currentValue);
        if constexpr (std::is_same_v<T, float>) Engine::SaveStore::SetFloat(key, _currentValue);
        if constexpr (std::is_same_v<T, int>) Engine::SaveStore::SetInt(key, _currentValue);
        _hasChanged = false;
    }

    void SetValue(T value) {
        WriteCurrentValue(value);
        _hasChanged = true;
    }

protected:
    virtual T DefaultValue() const = 0;
    // Bounds a value on every write; a plain switch has none.
    virtual T Bounded(T value) const { return value; }

    void WriteCurrentValue(T value) {
        _currentValue = Bounded(value);
        OnValueChanged.Invoke(_currentValue);
    }

    bool _hasChanged = false;

private:
    // A key of another type reads as absent, so it loads the default. A float that is not a number,
    // which no bound can bring back into range, is replaced by the default with a warning.
    T LoadStored() const {
        const std::string key = GetStoreKey();
        if constexpr (std::is_same_v<T, bool>) return Engine::SaveStore::GetBool(key, DefaultValue());
        if constexpr (std::is_same_v<T, int>) return Engine::SaveStore::GetInt(key, DefaultValue());
        if constexpr (std::is_same_v<T, float>) {
            const float stored = Engine::SaveStore::GetFloat(key, DefaultValue());
            if (std::isfinite(stored)) return stored;
            Shared::WarnStoredValueReplaced(key, stored, DefaultValue());
            return DefaultValue();
        }
    }

    T _currentValue{};
};

// Raises a value below the lower bound to it, then lowers one above the upper bound to it, in that
// order, so inverted bounds settle on the upper one.
template <class T>
T ClampToBounds(T value, T lower, T upper) {
    if (value < lower) value = lower;
    if (value > upper) value = upper;
    return value;
}

} // namespace Vantor::Modules::SaveValueSystem
