#pragma once
// Plays a list of feedback effects together: a shake, a flash, a punch, a sound, a burst of sparks,
// each after its own delay.
//
//   auto& hit = object.AddComponent<Engine::FeedbackPlayer>();
//   hit.Add<Engine::CameraShake>(Engine::CameraShakeSettings{.amplitude = {0.2f, 0.2f, 0.0f}});
//   hit.Add<Engine::SoundEffect>(Engine::SoundEffectSettings{.source = &speaker, .clip = clip});
//   hit.Add<Engine::ParticleEffect>(Engine::ParticleEffectSettings{.system = &sparks}).SetDelay(0.05f);
//   ...
//   hit.Play(contactPoint);
//
// It runs after game code (ExecutionOrder): a Play from a game Update begins its effects in that same
// frame, and the camera shake goes on after game code has placed the camera in LateUpdate. Effects
// whose delay is 0 begin inside Play itself.
//
// Playing again while playing ends every running effect first, so that nothing it moved drifts; so do
// Stop, disabling the player, deactivating its object and destroying it. Each Play writes a
// "feedback" line to the trace (Trace.h) naming the player's object.

#include "engine/core/Component.h"
#include "engine/feedback/FeedbackEffect.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

class FeedbackPlayer final : public Component {
public:
    static constexpr int Order = 1000;

    // Effects added while the player plays join from the next Play.
    template <class Effect, class... Args>
    Effect& Add(Args&&... args);

    // A disabled player plays nothing and says so in the log.
    void Play();
    // Particle bursts come out at `position`, in the world, rather than at the player.
    void Play(const glm::vec3& position);
    // Ends the running effects at once; those still waiting out their delay never begin.
    void Stop();
    // From Play until the last effect has ended.
    bool IsPlaying() const;

    int ExecutionOrder() const override { return Order; }
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    enum class Phase : std::uint8_t { Idle, Waiting, Running };
    struct Slot {
        std::unique_ptr<FeedbackEffect> effect;
        Phase phase = Phase::Idle;
    };

    void Restart(std::optional<glm::vec3> position);
    void Advance();

    std::vector<Slot> _slots;
    std::optional<glm::vec3> _position;
    double _startTime = 0.0;
    double _startUnscaledTime = 0.0;
};

template <class Effect, class... Args>
Effect& FeedbackPlayer::Add(Args&&... args) {
    static_assert(std::is_base_of_v<FeedbackEffect, Effect>, "Add takes a FeedbackEffect type");
    auto effect = std::make_unique<Effect>(std::forward<Args>(args)...);
    Effect& added = *effect;
    _slots.push_back({std::move(effect)});
    return added;
}

} // namespace Engine
