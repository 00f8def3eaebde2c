#pragma once
// Routines: C++20 coroutines that the runtime resumes once a frame, after Update.
//
//   Engine::Routine Blink(Light& light) {
//       light.SetOn(true);
//       co_await Engine::WaitForSeconds(0.5f);   // scaled time; stops while the time scale is 0
//       light.SetOn(false);
//       co_await Engine::NextFrame();
//   }
//   component.StartRoutine(Blink(light));      // runs up to the first co_await right away
//
// Besides the waits below, a routine can co_await the RoutineHandle of another routine to wait until
// it has finished or been stopped.

#include "engine/routines/Coroutine.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Engine {

struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

// What a suspended routine waits for before the scheduler resumes it.
struct RoutineWait {
    enum class Kind { NextFrame, ScaledTime, UnscaledTime, Condition, Routine };
    Kind kind = Kind::NextFrame;
    double until = 0.0;
    std::uint64_t frame = 0;
    std::function<bool()> condition;
    RoutineHandle routine;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr failure;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : _handle(handle) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (_handle) _handle.destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    // Hands the coroutine frame over to the scheduler.
    Handle Release() { return std::exchange(_handle, {}); }

private:
    Handle _handle;
};

namespace detail {
// Shared by every wait: stores what to wait for in the promise; the scheduler decides when to resume.
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) { handle.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
} // namespace detail

// Resumes on the next frame.
detail::WaitAwaiter NextFrame();
// Resumes once `seconds` of scaled game time have passed.
detail::WaitAwaiter WaitForSeconds(float seconds);
// Resumes once `seconds` of real time have passed, whatever the time scale.
detail::WaitAwaiter WaitForSecondsRealtime(float seconds);
// Checks the condition once a frame, starting with the next one, and resumes when it holds.
detail::WaitAwaiter WaitUntil(std::function<bool()> condition);
detail::WaitAwaiter WaitWhile(std::function<bool()> condition);

} // namespace Engine

// Lets a routine co_await another routine's handle.
inline Engine::detail::WaitAwaiter operator co_await(Engine::RoutineHandle handle) {
    Engine::RoutineWait wait;
    wait.kind = Engine::RoutineWait::Kind::Routine;
    wait.routine = handle;
    return {std::move(wait)};
}
