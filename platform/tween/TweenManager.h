#pragma once
// Runs every tween of the runtime; the runtime advances it once a frame, after the routines.

namespace Engine {

class TweenManager {
public:
    void Advance(float scaledDeltaTime, float unscaledDeltaTime);
};

} // namespace Engine
