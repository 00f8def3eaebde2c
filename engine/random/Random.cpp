#include "engine/random/Random.h"

#include "engine/core/Runtime.h"

namespace Engine {

float RandomSource::Value() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(_engine); }

float RandomSource::Range(float min, float max) {
    if (max <= min) return min;
    return std::uniform_real_distribution<float>(min, max)(_engine);
}

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(_engine);
}

void Random::InitState(std::uint64_t seed) {
    Runtime::Current().Random().Seed(seed);
    Runtime::Current().EffectsRandom().Seed(~seed);
}
float Random::Value() { return Runtime::Current().Random().Value(); }
float Random::Range(float min, float max) { return Runtime::Current().Random().Range(min, max); }
int Random::Range(int min, int max) { return Runtime::Current().Random().Range(min, max); }
RandomSource& Random::Effects() { return Runtime::Current().EffectsRandom(); }

} // namespace Engine
