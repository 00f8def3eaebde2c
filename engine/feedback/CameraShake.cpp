/*
 * Lays a fading sine offset over the main camera's local position. Step takes off the last offset
 * and works out the next, LateStep puts that on, and End takes off whatever remains. Each reaches
 * the camera through CameraTransform, which forgets the offset once the camera's object is gone.
 */
#include "engine/feedback/CameraShake.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace Engine {

glm::vec3 ShakeOffset(const CameraShakeSettings& settings, float seconds) {
    if (settings.duration <= 0.0f) return glm::vec3(0.0f);
    // With a duration of 0.3, fade is 1 at 0 seconds, 0.5 at 0.15 and 0 from 0.3 on.
    const float fade = std::clamp(1.0f - seconds / settings.duration, 0.0f, 1.0f);
    const float phase = glm::two_pi<float>() * settings.frequency * seconds;
    const glm::vec3 swing(std::sin(phase), std::sin(phase * 1.37f + 1.9f), std::sin(phase * 0.73f + 4.1f));
    return settings.amplitude * swing * fade;
}

void CameraShake::Begin(const FeedbackContext&) {
    Camera* main = Camera::Main();
    _cameraObject.Reset(main ? &main->GetGameObject() : nullptr);
}

void CameraShake::Step(float seconds) {
    if (Transform* camera = CameraTransform()) _shown.TakeOff(*camera);
    _offset = ShakeOffset(_settings, seconds);
}

void CameraShake::LateStep() {
    // The local rotation turns the offset from the camera's own axes into the parent space that
    // PutOn expects.
    if (Transform* camera = CameraTransform()) _shown.PutOn(*camera, camera->LocalRotation() * _offset);
}

void CameraShake::End() {
    if (Transform* camera = CameraTransform()) _shown.TakeOff(*camera);
    _cameraObject.Reset();
}

Transform* CameraShake::CameraTransform() {
    GameObject* camera = _cameraObject.Get();
    if (!camera) {
        _shown.Forget();
        return nullptr;
    }
    return &camera->GetTransform();
}

} // namespace Engine
