#pragma once
// Seeded uniform random numbers; a headless run with the same seed repeats exactly.

#include <cstdint>
#include <random>

namespace Engine {

class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 1) : _engine(seed) {}
    void Seed(std::uint64_t seed) { _engine.seed(seed); }
    // [0, 1]
    float Value();
    // [min, max] for floats; [min, max) for integers, and min when max <= min.
    float Range(float min, float max);
    int Range(int min, int max);

private:
    std::mt19937_64 _engine;
};

// The running runtime's generator.
class Random {
public:
    static void InitState(std::uint64_t seed);
    static float Value();
    static float Range(float min, float max);
    static int Range(int min, int max);
    // The running runtime's stream for decoration (a sound's pitch), apart from the game's draws.
    static RandomSource& Effects();

private:
    // The running runtime's stream for the game's draws; the runtime, above this folder, defines it.
    static RandomSource& Game();
};

} // namespace Engine
