#pragma once
// The listener list behind every global channel. The list is static and belongs to the channel type, so
// there is one per channel for the whole process; it does not exist until the channel's first
// AddListener, and it is never destroyed. Channels derive from EventBase and are never instantiated.
//
// Listeners are not owned: a listener removes itself before it is destroyed.

#include <algorithm>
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
        if (!Contains(listener)) _listeners->push_back(listener);
    }

    static void RemoveListener(TListener* listener) {
        if (_listeners) std::erase(*_listeners, listener);
    }

    // Drops every listener of the channel; the list then exists and is empty.
    static void ResetEvent() { _listeners.emplace(); }

    // Absent until the first AddListener.
    static const std::optional<std::vector<TListener*>>& Listeners() { return _listeners; }

    // Test support: returns the channel to its never-used state, without a list, which ResetEvent
    // cannot do.
    static void ResetForTests() { _listeners.reset(); }

protected:
    // Calls `call(listener)` on each listener in list order; false when the list does not exist.
    // Walks the list as it was when the dispatch began, so listeners may add or remove listeners.
    template <class Call>
    static bool Dispatch(Call&& call) {
        if (!_listeners) return false;
        const std::vector<TListener*> snapshot = *_listeners;
        for (TListener* listener : snapshot) {
            // One removed earlier in this dispatch may already be destroyed, so it is not called.
            if (Contains(listener)) call(*listener);
        }
        return true;
    }

private:
    static bool Contains(const TListener* listener) {
        return _listeners && std::find(_listeners->begin(), _listeners->end(), listener) != _listeners->end();
    }

    inline static std::optional<std::vector<TListener*>> _listeners;
};

} // namespace Vantor::Core
