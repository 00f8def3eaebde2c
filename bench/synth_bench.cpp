// Synthesis of sounds: the game's every clip (what a windowed start pays as each is first played), the
// ambient loop alone, and one plain 8-second tone per waveform, from the recipe to 16-bit samples.

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundSynth.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> GameClipNames() {
    std::vector<std::string> names;
    const auto folder = Engine::Resources::DefaultRoot() / "sounds";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (text.find("\"AudioClip\"") != std::string::npos) names.push_back(entry.path().stem().string());
    }
    return names;
}

// Reads each clip's file and makes its samples, as a first play does.
void SynthesiseClips(benchmark::State& state, const std::vector<std::string>& names) {
    Engine::Resources::SetRoot(Engine::Resources::DefaultRoot());
    std::size_t samples = 0;
    for (auto _ : state) {
        for (const std::string& name : names) {
            const Engine::AudioClip* clip = Engine::Resources::Load<Engine::AudioClip>(name);
            samples += clip ? clip->Samples().size() : 0;
        }
        Engine::Resources::UnloadAll();
    }
    state.counters["samples/s"] =
        benchmark::Counter(static_cast<double>(samples), benchmark::Counter::kIsRate);
}

void EveryGameClip(benchmark::State& state) { SynthesiseClips(state, GameClipNames()); }
void AmbientLoop(benchmark::State& state) { SynthesiseClips(state, {"AmbientLoopClip"}); }

void EightSecondTone(benchmark::State& state) {
    Engine::SynthSound sound;
    sound.layers.push_back(
        {.wave = static_cast<Engine::Waveform>(state.range(0)), .frequency = 220.0f, .duration = 8.0f});
    for (auto _ : state) benchmark::DoNotOptimize(Engine::Synthesize(sound));
    state.SetItemsProcessed(state.iterations() * 8 * sound.sampleRate);
}

BENCHMARK(EveryGameClip)->Unit(benchmark::kMillisecond);
BENCHMARK(AmbientLoop)->Unit(benchmark::kMillisecond);
// Sine, square, triangle, saw, noise.
BENCHMARK(EightSecondTone)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
