#pragma once
// A scene with one object and a component whose properties tests tween, run in quarter-second frames.

#include "engine/core/Scene.h"
#include "engine/tween/TweenProperty.h"
#include "tests/support/RuntimeFixture.h"

#include <cmath>
#include <glm/vec4.hpp>

namespace Fendra::Testing {

class Gauge : public Engine::Component {
public:
    float Value() const { return _value; }
    void SetValue(float value) { _value = value; }
    const glm::vec4& Colour() const { return _colour; }
    void SetColour(const glm::vec4& colour) { _colour = colour; }

private:
    float _value = 0.0f;
    glm::vec4 _colour{1.0f};
};

// The one-line shortcut a module adds for a property of its own.
inline Engine::Tween TweenGaugeValue(Gauge& gauge, float to, float duration) {
    return Engine::TweenProperty<&Gauge::Value, &Gauge::SetValue>(gauge, to, duration);
}

class TweenFixture : public RuntimeFixture {
protected:
    // Exact in floats, so that values at whole steps come out exact.
    static constexpr double FrameStep = 0.25;

    void SetUp() override {
        LoadScene("Tweens", [this](Engine::Scene& scene) {
            object = &scene.CreateGameObject("target");
            gauge = &object->AddComponent<Gauge>();
        });
    }

    void Advance(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / FrameStep)), FrameStep); }

    Engine::GameObject* object = nullptr;
    Gauge* gauge = nullptr;
};

} // namespace Fendra::Testing
