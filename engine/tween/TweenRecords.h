#pragma once
// The tween manager's storage, for its own source files only.
//
// A tween is a slot in two parallel arrays: HotTween, the 64 bytes a frame reads and writes for it,
// and TweenRecord, everything else. Plain blends with no per-frame callback never leave the hot array.

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/TweenValue.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

namespace Engine::detail {

enum TweenFlag : std::uint16_t {
    Free = 1 << 0, // no tween in the slot, or a killed one waiting to be released
    Paused = 1 << 1,
    Nested = 1 << 2, // played by its sequence, not by the frame
    Held = 1 << 3,   // made during this frame's advance
    Unscaled = 1 << 4,
    Backward = 1 << 5, // in the returning loop of a yoyo
    // Any of these sends the frame's step through the full path.
    Waiting = 1 << 6,     // not started: the delay runs, start values unknown, OnStart not sent
    CustomEase = 1 << 7,  // the ease shape is in the record
    Incremental = 1 << 8, // the loop count moves the ends
    SendsUpdate = 1 << 9, // has an OnUpdate callback
    Shaped = 1 << 10,     // a punch, a path or a sequence rather than a plain blend
};

inline constexpr std::uint16_t NotRunning = Free | Paused | Nested | Held;
inline constexpr std::uint16_t FullStep = Waiting | CustomEase | Incremental | SendsUpdate | Shaped;

enum class TweenShape : std::uint8_t { Lerp, Slerp, PunchAdd, PunchRotate, Path, Sequence };

struct HotTween {
    // While a tween waits to start, `to` holds the end as given, and `from` nothing yet. Once a rotation
    // starts, `to` holds the turn from `from` to its end instead: the axis, then the angle in radians.
    glm::vec4 from;
    glm::vec4 to;
    void* object;
    TweenSetter set;
    float elapsed; // into the current loop; negative while the delay runs
    float duration;
    std::uint16_t flags;
    Ease ease;
    TweenShape shape;
};
static_assert(sizeof(HotTween) <= 64, "a frame reads one cache line per tween");

struct TweenCallbacks {
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;
};

struct SequenceStep {
    float start;
    float span; // the tween's delay and all its loops; 0 for a callback
    TweenId tween;
    std::function<void()> callback;
    // Where on its own time the tween was last shown; below 0 until it first is.
    float shown = -1.0f;
};

struct SequenceTimeline {
    std::vector<SequenceStep> steps;
    float lastAppendStart = 0.0f;
    // The playhead within the current loop; below 0 until the loop's first step.
    float position = -1.0f;
};

inline constexpr std::uint32_t NoLink = ~std::uint32_t{0};

struct TweenRecord {
    std::uint32_t generation = 0;
    std::uint32_t sequence = NoLink; // the sequence playing it
    Object* owner = nullptr;
    // Neighbours in the owner's list of tweens.
    std::uint32_t previousOfOwner = NoLink;
    std::uint32_t nextOfOwner = NoLink;
    TweenGetter get = nullptr;
    TweenOrienter orient = nullptr;
    glm::vec4 fromValue{0.0f};
    EaseShape easeShape;
    float delay = 0.0f;
    int loops = 1; // -1: endless
    int completedLoops = 0;
    int vibrato = 0;
    float elasticity = 0.0f;
    LoopType loopType = LoopType::Restart;
    FromValue fromKind = FromValue::Absolute;
    bool hasFrom = false;
    bool relative = false;
    bool startResolved = false;
    std::unique_ptr<TweenCallbacks> callbacks;
    std::unique_ptr<SequenceTimeline> timeline;
    std::unique_ptr<TweenPath> path;
};

inline glm::quat AsRotation(const glm::vec4& packed) { return UnpackTweenValue<glm::quat>(packed); }

// The rotation `amount` of the way through a turn: a sine and a cosine, where a slerp takes four calls.
inline glm::quat Turned(const glm::vec4& from, const glm::vec4& turn, float amount) {
    const float half = 0.5f * turn.w * amount;
    return AsRotation(from) * glm::quat(std::cos(half), glm::vec3(turn) * std::sin(half));
}

// A value moved by an offset: added to it, or for rotations turned further by it.
inline glm::vec4 Combine(TweenShape shape, const glm::vec4& value, const glm::vec4& offset) {
    if (shape == TweenShape::Slerp) return PackTweenValue(AsRotation(value) * AsRotation(offset));
    return value + offset;
}

// Handles reach the current runtime's manager; with no runtime there is no tween for them to name.
template <class Action>
void WithCurrentManager(Action&& action) {
    if (TweenManager* manager = TweenManager::CurrentOrNull()) action(*manager);
}

// Frame times are sums of float steps; a loop due to end "at 0.5 s" must not slip a frame to rounding.
inline constexpr float TimeTolerance = 1e-5f;

// A duration, delay or place on a timeline as stored: negative ones are 0, and so are NaN and
// infinite ones, which would keep a tween's clock from ever reaching an end.
inline float StoredTime(float seconds) { return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f; }

} // namespace Engine::detail

namespace Engine {

struct TweenManager::DispatchScope {
    explicit DispatchScope(TweenManager& manager) : manager(manager) { ++manager._dispatchDepth; }
    ~DispatchScope() {
        if (--manager._dispatchDepth == 0) manager.ReleasePending();
    }
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;

    TweenManager& manager;
};

} // namespace Engine
