#pragma once
// Sequence: a tween made of other tweens laid out on a timeline.
//
//   Engine::Sequence hit = Engine::TweenManager::Current().CreateSequence(*this);
//   hit.Append(Engine::PunchLocalScale(transform, glm::vec3(0.3f), 0.2f))
//       .Join(Engine::TweenLocalPosition(transform, knockback, 0.2f))
//       .AppendInterval(0.1f)
//       .AppendCallback([this] { Recover(); })
//       .SetLoops(2, Engine::LoopType::Yoyo);
//
// A sequence has an owner from the start (here the component that builds it, whose `this` its callbacks
// capture) and ends when the owner is destroyed, so its callbacks never outlive what they reach.
//
// The sequence owns what is put in it: those tweens stop running on their own and play as the
// sequence's playhead passes them (their delay and loops count; an endless tween plays once), and they
// end with it. Pausing, playing or completing a tween in a sequence does nothing, nor does changing its
// delay or loops; killing it, or destroying its owner, takes it out and leaves the rest playing.
//
// The timeline runs at an even pace (a sequence has no ease). Callbacks, and the callbacks of tweens
// in it, fire as the playhead passes them going forwards; a Yoyo loop's way back only rewinds the
// values. Incremental loops restart. Build a sequence before it starts, that is before its delay is
// over: later additions are ignored.

#include "engine/tween/Tween.h"

#include <functional>

namespace Engine {

class Sequence : public TweenControls<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(TweenId id) : TweenControls(id) {}
    operator Tween() const { return Tween(Id()); } // NOLINT: a sequence is a tween

    // At the end of the timeline.
    Sequence Append(Tween tween) const;
    // Alongside the tween appended last (at the start, if none was).
    Sequence Join(Tween tween) const;
    Sequence Insert(float time, Tween tween) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float time, std::function<void()> callback) const;
    Sequence AppendInterval(float seconds) const;
    // Length of one loop of the timeline.
    float Duration() const;
};

extern template class TweenControls<Sequence>;

} // namespace Engine
