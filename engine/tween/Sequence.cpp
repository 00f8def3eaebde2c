/*
 * Forwards timeline edits to the current TweenManager, naming the sequence and any added tween by
 * id. A Sequence is a light handle: each builder call returns a copy of it, so calls can be
 * chained and every copy edits the same timeline.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenRecords.h"

namespace Engine {

Sequence Sequence::Append(Tween tween) const {
    detail::WithCurrentManager([&](TweenManager& manager) { manager.Append(Id(), tween.Id()); });
    return *this;
}

Sequence Sequence::Join(Tween tween) const {
    detail::WithCurrentManager([&](TweenManager& manager) { manager.Join(Id(), tween.Id()); });
    return *this;
}

Sequence Sequence::Insert(float time, Tween tween) const {
    detail::WithCurrentManager([&](TweenManager& manager) { manager.Insert(Id(), time, tween.Id()); });
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    // The callback is taken by value and moved on, so captured state is not copied again here.
    detail::WithCurrentManager(
        [&](TweenManager& manager) { manager.AppendCallback(Id(), std::move(callback)); });
    return *this;
}

Sequence Sequence::InsertCallback(float time, std::function<void()> callback) const {
    detail::WithCurrentManager(
        [&](TweenManager& manager) { manager.InsertCallback(Id(), time, std::move(callback)); });
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    detail::WithCurrentManager([&](TweenManager& manager) { manager.AppendInterval(Id(), seconds); });
    return *this;
}

float Sequence::Duration() const {
    const TweenManager* manager = TweenManager::CurrentOrNull();
    // Without a current manager there is no timeline to measure, so the length is 0.
    return manager ? manager->SequenceDuration(Id()) : 0.0f;
}

} // namespace Engine
