/*
 * Emits a copy of the configured burst at the context's position, or nothing once the system is
 * gone.
 */
#include "engine/feedback/ParticleEffect.h"

namespace Engine {

void ParticleEffect::Begin(const FeedbackContext& context) {
    ParticleSystem* system = _system.Get();
    if (!system) return;
    ParticleBurst burst = _burst;
    burst.position = context.position;
    system->Emit(burst);
}

} // namespace Engine
