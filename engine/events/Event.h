#pragma once
// Multicast callbacks held by the object that raises them.
//
// Subscribe returns a handle for Unsubscribe; SubscribeScoped returns a Subscription that unsubscribes
// when it is destroyed, so a component that keeps one as a member can never be called after it is
// gone. A dispatch calls the subscribers present when it began, in subscription order; one removed
// during the dispatch is not called afterwards, one added during it is first called by the next one.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

struct EventHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(EventHandle, EventHandle) = default;
};

namespace detail {
class EventStateBase {
public:
    virtual ~EventStateBase() = default;
    virtual void Remove(std::uint64_t id) = 0;
};
} // namespace detail

// Owns one subscription; releasing it (or destroying it) unsubscribes. Safe when the event is gone.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventStateBase> state, EventHandle handle)
        : _state(std::move(state)), _handle(handle) {}
    Subscription(Subscription&& other) noexcept { *this = std::move(other); }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Release();
            _state = std::move(other._state);
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Release(); }

    void Release() {
        if (auto state = _state.lock(); state && _handle) state->Remove(_handle.id);
        _state.reset();
        _handle = {};
    }
    bool Active() const { return _handle && !_state.expired(); }

private:
    std::weak_ptr<detail::EventStateBase> _state;
    EventHandle _handle;
};

template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    EventHandle Subscribe(Callback callback) {
        if (!_state) _state = std::make_shared<State>();
        const EventHandle handle{++_state->lastId};
        _state->slots.push_back({handle.id, std::move(callback)});
        return handle;
    }

    [[nodiscard]] Subscription SubscribeScoped(Callback callback) {
        const EventHandle handle = Subscribe(std::move(callback));
        return Subscription(_state, handle);
    }

    void Unsubscribe(EventHandle handle) {
        if (_state && handle) _state->Remove(handle.id);
    }

    void Clear() {
        if (!_state) return;
        for (auto& slot : _state->slots) slot.id = 0;
        _state->Compact();
    }

    bool HasSubscribers() const { return SubscriberCount() > 0; }

    std::size_t SubscriberCount() const {
        if (!_state) return 0;
        std::size_t count = 0;
        for (const auto& slot : _state->slots) count += slot.id != 0;
        return count;
    }

    void Invoke(Args... args) {
        if (!_state || _state->slots.empty()) return;
        // Keeps the slots alive should a subscriber destroy the event's owner mid-dispatch.
        std::shared_ptr<State> state = _state;
        DispatchScope scope(*state);
        const std::size_t count = state->slots.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (state->slots[i].id == 0) continue;
            // Copied so that a subscriber unsubscribing itself does not destroy the running callback.
            Callback callback = state->slots[i].callback;
            callback(args...);
        }
    }

private:
    struct Slot {
        std::uint64_t id;
        Callback callback;
    };

    struct State final : detail::EventStateBase {
        std::vector<Slot> slots;
        std::uint64_t lastId = 0;
        int dispatchDepth = 0;

        void Remove(std::uint64_t id) override {
            for (auto& slot : slots) {
                if (slot.id == id) {
                    slot.id = 0;
                    break;
                }
            }
            Compact();
        }
        void Compact() {
            if (dispatchDepth > 0) return;
            std::erase_if(slots, [](const Slot& slot) { return slot.id == 0; });
        }
    };

    struct DispatchScope {
        explicit DispatchScope(State& s) : state(s) { ++state.dispatchDepth; }
        ~DispatchScope() {
            --state.dispatchDepth;
            state.Compact();
        }
        State& state;
    };

    std::shared_ptr<State> _state;
};

} // namespace Engine
