#pragma once
// Tween: a small value handle to one running tween of the current runtime's TweenManager.
//
//   Engine::TweenLocalPosition(transform, {0, 2, 0}, 0.4f)
//       .SetEase(Engine::Ease::OutBack)
//       .SetDelay(0.1f)
//       .SetLoops(2, Engine::LoopType::Yoyo)
//       .OnComplete([this] { Land(); });
//
// A handle names a slot of the manager's pool and the generation of the tween in it, so it never
// dangles: once its tween has finished or been killed, every call through it does nothing and the
// queries answer false. Keep handles freely; there is nothing to release.
//
// Settings that shape the start (delay, From, relative) count only before the tween starts, that is
// before its delay is over; the others may change at any time.

#include "engine/EngineFwd.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Engine {

struct TweenId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0; // 0 never names a tween
    friend bool operator==(TweenId, TweenId) = default;
};

// What a tween does at the end of each loop but the last.
enum class LoopType : std::uint8_t {
    Restart,     // jumps back to the start value
    Yoyo,        // plays backwards, then forwards again
    Incremental, // carries on from the end value, moving as far again
};

enum class FromValue : std::uint8_t {
    Absolute, // the start value itself
    Relative, // an offset from the value the target has (for rotations, a rotation applied on top)
};

enum class ApplyFrom : std::uint8_t {
    Now,     // the target takes the start value at once, and keeps it through the delay
    OnStart, // the target takes the start value when the delay is over
};

// The settings and controls every handle has; Self is the handle type the setters return.
template <class Self>
class TweenControls {
public:
    TweenId Id() const { return _id; }
    explicit operator bool() const { return IsActive(); }

    // Running, paused or waiting out its delay; false once finished or killed.
    bool IsActive() const;
    // Active and not paused (a tween in a sequence plays while its sequence does).
    bool IsPlaying() const;

    Self SetEase(Ease ease) const;
    Self SetEase(Ease ease, const EaseShape& shape) const;
    Self SetDelay(float seconds) const;
    // Plays `loops` times in all; -1 loops forever. A tween in a sequence loops a finite number of times.
    Self SetLoops(int loops, LoopType type = LoopType::Restart) const;
    // With unscaledTime, the tween runs in real time and keeps going while the time scale is 0.
    Self SetUpdate(bool unscaledTime) const;
    // The end value given counts as an offset from the start value.
    Self SetRelative(bool relative = true) const;
    // Stops the tween when `owner` is destroyed, in place of the owner it was made with.
    Self SetOwner(Object& owner) const;

    Self From(float value, FromValue kind = FromValue::Absolute, ApplyFrom when = ApplyFrom::Now) const;
    Self From(const glm::vec2& value, FromValue kind = FromValue::Absolute,
              ApplyFrom when = ApplyFrom::Now) const;
    Self From(const glm::vec3& value, FromValue kind = FromValue::Absolute,
              ApplyFrom when = ApplyFrom::Now) const;
    Self From(const glm::vec4& value, FromValue kind = FromValue::Absolute,
              ApplyFrom when = ApplyFrom::Now) const;
    Self From(const glm::quat& value, FromValue kind = FromValue::Absolute,
              ApplyFrom when = ApplyFrom::Now) const;

    // Once, when the delay is over, before the first value is set.
    Self OnStart(std::function<void()> callback) const;
    // Every frame the tween sets a value.
    Self OnUpdate(std::function<void()> callback) const;
    // At the end of every loop, the last one included.
    Self OnStepComplete(std::function<void()> callback) const;
    // At the end of the last loop, and when the tween is completed early.
    Self OnComplete(std::function<void()> callback) const;

    Self Pause() const;
    Self Play() const;
    // With complete, jumps to the end value (the end of the current loop for endless ones) and sends
    // OnComplete first.
    void Kill(bool complete = false) const;
    void Complete() const { Kill(true); }

protected:
    TweenControls() = default;
    explicit TweenControls(TweenId id) : _id(id) {}

private:
    TweenId _id;
};

class Tween : public TweenControls<Tween> {
public:
    Tween() = default;
    explicit Tween(TweenId id) : TweenControls(id) {}
};

extern template class TweenControls<Tween>;

} // namespace Engine
