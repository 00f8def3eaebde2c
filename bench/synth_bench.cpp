// Synthesis of sounds: the game's every clip (what a windowed start would pay if each were made at its
// first play), each music theme alone, the longest single piece of a theme made in pieces (what one
// frame pays at most while a theme is made between frames), and one plain 8-second tone per waveform,
// from the recipe to 16-bit samples.

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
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
void MenuTheme(benchmark::State& state) { SynthesiseClips(state, {"MenuThemeClip"}); }
void FightTheme(benchmark::State& state) { SynthesiseClips(state, {"FightThemeClip"}); }

// Each iteration makes a theme piece by piece; the counters are the longest piece and the pieces made.
void ThemeInPieces(benchmark::State& state, const std::string& name) {
    Engine::Resources::SetRoot(Engine::Resources::DefaultRoot());
    double longest = 0.0;
    std::size_t pieces = 0;
    for (auto _ : state) {
        const Engine::AudioClip* clip = Engine::Resources::Load<Engine::AudioClip>(name);
        if (!clip) {
            state.SkipWithError("the theme does not load");
            return;
        }
        const auto past = std::chrono::steady_clock::time_point{};
        pieces = 0;
        for (bool done = false; !done; ++pieces) {
            const auto start = std::chrono::steady_clock::now();
            done = clip->MakeSamples(past);
            longest = std::max(
                longest,
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        Engine::Resources::UnloadAll();
    }
    state.counters["longest_piece_ms"] = longest;
    state.counters["pieces"] = static_cast<double>(pieces);
}

void EightSecondTone(benchmark::State& state) {
    Engine::SynthSound sound;
    sound.layers.push_back(
        {.wave = static_cast<Engine::Waveform>(state.range(0)), .frequency = 220.0f, .duration = 8.0f});
    for (auto _ : state) benchmark::DoNotOptimize(Engine::Synthesize(sound));
    state.SetItemsProcessed(state.iterations() * 8 * sound.sampleRate);
}

BENCHMARK(EveryGameClip)->Unit(benchmark::kMillisecond);
BENCHMARK(MenuTheme)->Unit(benchmark::kMillisecond);
BENCHMARK(FightTheme)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ThemeInPieces, menu, std::string("MenuThemeClip"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ThemeInPieces, fight, std::string("FightThemeClip"))->Unit(benchmark::kMillisecond);
// Sine, square, triangle, saw, noise.
BENCHMARK(EightSecondTone)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
