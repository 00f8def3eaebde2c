#pragma once
// A small arena to play feedback in: a tilted main camera, a fighter, a speaker and a spark system,
// and a feedback player of its own, run in frames of an eighth of a second (exact in floats).

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/RuntimeFixture.h"

#include <cmath>
#include <glm/vec3.hpp>
#include <memory>
#include <sstream>
#include <string>

namespace Fendra::Testing {

inline std::string Text(const glm::vec3& value) {
    std::ostringstream out;
    out.precision(9);
    out << "(" << value.x << ", " << value.y << ", " << value.z << ")";
    return out.str();
}

// To the last bit: effects must put back what they move, not something close to it.
inline ::testing::AssertionResult Exactly(const glm::vec3& actual, const glm::vec3& expected) {
    if (actual == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Text(actual) << " is not " << Text(expected);
}

// Close to 0 on x, where adding an offset and taking it away again does not round back to the start:
// only a camera given back its very position is where it stood.
inline constexpr glm::vec3 CameraStart{0.013f, 2.7f, -6.1f};
inline constexpr glm::vec3 FighterScale{1.0f, 1.7f, 1.0f};
inline constexpr glm::vec3 PlayerPosition{1.0f, 0.5f, 2.0f};

class FeedbackFixture : public RuntimeFixture {
protected:
    static constexpr double FrameStep = 0.125;

    void SetUp() override {
        runtime.SetAudioDevice(&device);
        LoadScene("Arena", [this](Engine::Scene& scene) {
            Engine::GameObject& eye = scene.CreateGameObject("Main Camera");
            eye.GetTransform().SetLocalPosition(CameraStart);
            eye.GetTransform().SetLocalEulerAngles({15.0f, 30.0f, 0.0f});
            camera = &eye.AddComponent<Engine::Camera>();
            camera->SetMain(true);

            fighter = &scene.CreateGameObject("Fighter");
            fighter->GetTransform().SetLocalScale(FighterScale);

            Engine::GameObject& effects = scene.CreateGameObject("Effects");
            sparks = &effects.AddComponent<Engine::ParticleSystem>();
            speaker = &effects.AddComponent<Engine::AudioSource>();
            speaker->SetPlayOnAwake(false);

            Engine::GameObject& feedback = scene.CreateGameObject("Hit Feedback");
            feedback.GetTransform().SetPosition(PlayerPosition);
            player = &feedback.AddComponent<Engine::FeedbackPlayer>();
        });
    }

    void Advance(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / FrameStep)), FrameStep); }

    glm::vec3 CameraPosition() const { return camera->GetTransform().LocalPosition(); }

    Engine::RecordingAudioDevice device;
    std::unique_ptr<Engine::AudioClip> hit = Engine::MakeToneClip("Hit", 440.0f, 0.2f);
    Engine::Camera* camera = nullptr;
    Engine::GameObject* fighter = nullptr;
    Engine::ParticleSystem* sparks = nullptr;
    Engine::AudioSource* speaker = nullptr;
    Engine::FeedbackPlayer* player = nullptr;
};

} // namespace Fendra::Testing
