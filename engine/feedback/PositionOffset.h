#pragma once
// An offset laid over a transform's local position and taken off again. Taking it off removes only the
// offset, so motion other code gives the transform in between is kept; a transform nothing else moved
// gets back the very position it had, not one worn by rounding.

#include "engine/EngineFwd.h"

#include <glm/vec3.hpp>

namespace Engine {

class PositionOffset {
public:
    bool IsOn() const { return _on; }
    // In the transform's parent space. An offset already on is taken off first.
    void PutOn(Transform& transform, const glm::vec3& offset);
    void TakeOff(Transform& transform);
    // For a transform that is gone: there is nothing left to take the offset off.
    void Forget() { _on = false; }

private:
    glm::vec3 _rest{0.0f};
    glm::vec3 _shown{0.0f};
    glm::vec3 _offset{0.0f};
    bool _on = false;
};

} // namespace Engine
