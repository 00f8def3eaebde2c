#pragma once
// The warning before the enemy's punch, on the fist that will throw it and nowhere else: from Play
// until Stop the glove pulses between its own colour and a hot glow with a bright rim, and its arm
// draws back and out to the side, clear of the face whatever pose it starts from, so that the punch's
// side reads at a glance and the face stays in view. A small burst of sparks marks the moment it lights. Stop
// gives the glove back its colour, and the animator puts the arm back in the next frame.

#include "engine/EngineFwd.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"

#include <glm/vec3.hpp>

namespace Fendra::EnemySystem {

class EnemyWarningEffect final : public Engine::Component {
public:
    struct Side {
        Engine::MeshRenderer* fist = nullptr;
        // The animated bone the fist and its arm hang on.
        Engine::Transform* hand = nullptr;
    };

    Side right;
    Side left;
    Engine::ParticleSystem* particles = nullptr;
    Engine::ParticleBurst burst;
    // White-hot, so that it shows on a glove of any colour.
    glm::vec3 glowColor{1.0f, 0.97f, 0.85f};
    float glowRim = 3.0f;
    float pulsesPerSecond = 5.0f;
    float sparksPerSecond = 12.0f;
    // Where the fist draws back to, in the enemy's own space with +x out towards the fist's side, and
    // how long it takes to get there from wherever the animation holds it. A place rather than a step
    // from the pose: from the raised guard, in front of the face, a step back would leave the glove
    // over the face as soon as the view sways with a dodge.
    glm::vec3 windup{0.42f, 1.66f, -0.06f};
    float windupSeconds = 0.3f;

    bool IsPlaying() const { return _isPlaying; }
    bool IsRightHand() const { return _rightHand; }
    void Play(bool rightHand);
    void Stop();

    // Before the limbs, which stand the arm from the shoulder to where the fist is shown.
    int ExecutionOrder() const override { return -100; }
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    const Side& Warned() const { return _rightHand ? right : left; }
    void Restore();
    void EmitSparks(int count);

    bool _isPlaying = false;
    bool _rightHand = true;
    float _seconds = 0.0f;
    float _sparkDebt = 0.0f;
    Engine::Material _restMaterial;
};

} // namespace Fendra::EnemySystem
