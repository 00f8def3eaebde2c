#pragma once
// The listener list behind every global channel. The list is static and belongs to the channel type, so
// there is one per channel for the whole process; it does not exist until the channel's first
// AddListener, and it is never destroyed. Channels derive from EventBase and are never instantiated.
//
// Listeners are not owned: a listener removes itself before it is destroyed.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace Vantor::Core {

template <class TListener>
class EventBase {
public:
    EventBase() = delete;

    // Appends `listener` unless the list already holds it; creates the list on the first call.
    static void AddListener(TListener* listener) {
        // A null entry could only fault a later dispatch, so it is refused.
        if (listener == nullptr) return;
        if (!_listeners) _listeners.emplace();
        if (IndexOf(listener)) return;
        _listeners->push_back(listener);
        _additions.push_back(++_lastAddition);
    }

    static void RemoveListener(TListener* listener) {
        if (const auto index = IndexOf(listener)) {
            _listeners->erase(_listeners->begin() + static_cast<std::ptrdiff_t>(*index));
            _additions.erase(_additions.begin() + static_cast<std::ptrdiff_t>(*index));
        }
    }

    // Drops every listener of the channel; the list then exists and is empty.
    static void ResetEvent() {
        _listeners.emplace();
        _additions.clear();
    }

    // Absent until the first AddListener.
    static const std::optional<std::vector<TListener*>>& Listeners() { return _listeners; }

    // Test support: returns the channel to its never-used state, without a list, which ResetEvent
    // cannot do.
    static void ResetForTests() {
        _listeners.reset();
        _additions.clear();
    }

protected:
    // Calls `call(listener)` on each listener in list order; false when the list does not exist.
    // Walks the list as it was when the dispatch began, so listeners may add or remove listeners: one
    // removed earlier in the dispatch may already be destroyed and is not called, and one added during
    // it is not called either, even at the address of one removed (allocators hand freed addresses
    // straight back), because each addition is told apart by its number.
    template <class Call>
    static bool Dispatch(Call&& call) {
        if (!_listeners) return false;
        const std::vector<TListener*> listeners = *_listeners;
        const std::vector<std::uint64_t> additions = _additions;
        for (std::size_t i = 0; i < listeners.size(); ++i) {
            if (StillListed(listeners[i], additions[i])) call(*listeners[i]);
        }
        return true;
    }

private:
    static std::optional<std::size_t> IndexOf(const TListener* listener) {
        if (!_listeners) return std::nullopt;
        const auto found = std::find(_listeners->begin(), _listeners->end(), listener);
        if (found == _listeners->end()) return std::nullopt;
        return static_cast<std::size_t>(found - _listeners->begin());
    }

    static bool StillListed(const TListener* listener, std::uint64_t addition) {
        const auto index = IndexOf(listener);
        return index && _additions[*index] == addition;
    }

    inline static std::optional<std::vector<TListener*>> _listeners;
    // The number of each listener's addition, index for index with _listeners.
    inline static std::vector<std::uint64_t> _additions;
    inline static std::uint64_t _lastAddition = 0;
};

} // namespace Vantor::Core
