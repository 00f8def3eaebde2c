/*
 * Throws out bursts of particles and moves them with simple ballistics. Emit fills the list with
 * randomised particles up to a fixed cap, and Simulate, driven by Update, ages, moves, bounces and
 * finally erases them. Colour and size are computed from age on demand, not stored.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/render/Ground.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace Engine {
namespace {

// How much of its speed a particle keeps when it hits the ground.
constexpr float Bounce = 0.35f;
constexpr float GroundFriction = 0.6f;

} // namespace

glm::vec4 Particle::CurrentColor() const {
    const float fade = 1.0f - std::clamp(Progress(), 0.0f, 1.0f);
    return {color.r, color.g, color.b, color.a * fade};
}

float Particle::CurrentSize() const { return size * (1.0f - 0.5f * std::clamp(Progress(), 0.0f, 1.0f)); }

void ParticleSystem::Emit(const ParticleBurst& burst) {
    // Progress divides by the lifetime, so a particle must never get one of zero.
    if (burst.lifetime <= 0.0f) return;
    const int room = MaxParticles - AliveCount();
    // With 2040 alive, a burst of 16 adds only 8. Room is never negative, as only Emit adds
    // particles and it stops at the cap.
    const int count = std::clamp(burst.count, 0, room);
    for (int i = 0; i < count; ++i) {
        // Uniform over the sphere: a uniform height and a uniform angle around it.
        const float height = _random.Range(-1.0f, 1.0f);
        const float angle = _random.Range(0.0f, glm::two_pi<float>());
        const float across = std::sqrt(std::max(0.0f, 1.0f - height * height));
        const glm::vec3 direction(across * std::cos(angle), height, across * std::sin(angle));
        Particle particle;
        particle.position = burst.position;
        if (burst.spread > 0.0f) particle.position += direction * burst.spread * _random.Range(0.5f, 1.0f);
        particle.velocity = direction * burst.speed * _random.Range(0.5f, 1.0f);
        particle.color = burst.color;
        particle.size = burst.size;
        particle.gravity = burst.gravity;
        particle.lifetime = burst.lifetime * _random.Range(0.75f, 1.0f);
        particle.blend = burst.blend;
        _particles.push_back(particle);
    }
}

void ParticleSystem::Update() { Simulate(Time::DeltaTime()); }

void ParticleSystem::Simulate(float deltaTime) {
    if (deltaTime <= 0.0f) return;
    for (Particle& particle : _particles) {
        particle.age += deltaTime;
        // Velocity changes before position, so the new speed already counts in this step.
        particle.velocity.y -= particle.gravity * deltaTime;
        particle.position += particle.velocity * deltaTime;
        // Only falling particles bounce; one that starts below the ground but moves up is left to
        // rise out.
        if (particle.position.y < GroundHeight && particle.velocity.y < 0.0f) {
            particle.position.y = GroundHeight;
            // A fall at 4 units per second turns into a rise at 1.4.
            particle.velocity.y *= -Bounce;
            particle.velocity.x *= GroundFriction;
            particle.velocity.z *= GroundFriction;
        }
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

} // namespace Engine
