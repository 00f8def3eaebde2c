/*
 * Draws uniform numbers from a seeded engine and forwards the static calls to the game's stream.
 */
#include "engine/random/Random.h"

namespace Engine {

float RandomSource::Value() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(_engine); }

float RandomSource::Range(float min, float max) {
    if (max <= min) return min;
    return std::uniform_real_distribution<float>(min, max)(_engine);
}

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes both its ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, max - 1)(_engine);
}

void Random::InitState(std::uint64_t seed) {
    Game().Seed(seed);
    // The inverted bits give the effects a different seed that still follows from the same input.
    Effects().Seed(~seed);
}
float Random::Value() { return Game().Value(); }
float Random::Range(float min, float max) { return Game().Range(min, max); }
int Random::Range(int min, int max) { return Game().Range(min, max); }

} // namespace Engine
