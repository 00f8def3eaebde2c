#pragma once
// Shakes the main camera (Camera::Main when the shake begins) about where it stands, dying away over the
// duration.
//
// The shake is an offset on the camera's local position, put on in the player's LateUpdate, after game
// code has placed the camera for the frame, and taken off in the player's next Update (see
// PositionOffset). Game code that places the camera in LateUpdate never sees the offset; code that
// moves it in Update moves it from where it is shown, and keeps that motion. Ending, stopping, and
// destroying the player take the offset off at once.

#include "engine/EngineFwd.h"
#include "engine/core/Object.h"
#include "engine/feedback/FeedbackEffect.h"
#include "engine/feedback/PositionOffset.h"

#include <glm/vec3.hpp>

namespace Engine {

struct CameraShakeSettings {
    // The largest offset, at the start, along the camera's own right, up and forward axes.
    glm::vec3 amplitude{0.15f, 0.15f, 0.0f};
    // Swings per second along the right axis; the others swing at rates of their own, unrelated to it,
    // so that the camera does not slide along one line.
    float frequency = 20.0f;
    float duration = 0.3f;
};

// The offset `seconds` into a shake, along the camera's own axes: within the amplitude, falling
// linearly to nothing at the end of the duration.
glm::vec3 ShakeOffset(const CameraShakeSettings& settings, float seconds);

class CameraShake final : public FeedbackEffect {
public:
    explicit CameraShake(const CameraShakeSettings& settings = {}) : _settings(settings) {}

    float Duration() const override { return _settings.duration; }
    void Begin(const FeedbackContext& context) override;
    void Step(float seconds) override;
    void LateStep() override;
    void End() override;

private:
    Transform* CameraTransform();

    CameraShakeSettings _settings;
    // The object rather than its camera, so that the offset still comes off should the camera alone go.
    WeakRef<GameObject> _cameraObject;
    glm::vec3 _offset{0.0f};
    PositionOffset _shown;
};

} // namespace Engine
