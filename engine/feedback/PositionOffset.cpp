/*
 * Records a position with and without its offset, so the offset can be undone later.
 */
#include "engine/feedback/PositionOffset.h"

#include "engine/core/Transform.h"

namespace Engine {

void PositionOffset::PutOn(Transform& transform, const glm::vec3& offset) {
    TakeOff(transform);
    _rest = transform.LocalPosition();
    _offset = offset;
    _shown = _rest + offset;
    transform.SetLocalPosition(_shown);
    _on = true;
}

void PositionOffset::TakeOff(Transform& transform) {
    if (!_on) return;
    _on = false;
    const glm::vec3 now = transform.LocalPosition();
    // With rest 1 and offset 0.5, an untouched 1.5 returns to 1, while 1.75 becomes 1.25.
    transform.SetLocalPosition(now == _shown ? _rest : now - _offset);
}

} // namespace Engine
