// Start-up of the headless runner, from nothing to the first frame of the game scene: save store
// opened, first scene built and activated, framework set up, every asset read from its file (loaded
// assets are let go between runs, as a new process would start without them), every sound of the game
// registered with the sound service, the game scene loaded and its first frame run. A headless run has
// no sound card and synthesises nothing; the second case also makes the samples of every sound the
// service holds, both music themes and each effect, as if a device had played them all at once.

#include "app/HeadlessRunner.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/log/Debug.h"
#include "engine/runtime/Runtime.h"
#include "framework/modules/sound/SoundData.h"
#include "framework/modules/sound/SoundManager.h"
#include "game/core/GameMusic.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <vector>

namespace {

// Swallows the log so the figures are not about the terminal.
struct SilentLog final : Engine::ILogSink {
    SilentLog() { Engine::Debug::AddSink(this); }
    ~SilentLog() override { Engine::Debug::RemoveSink(this); }
    void Write(Engine::LogLevel, std::string_view) override {}
};

bool InGameScene(Fendra::App::HeadlessRunner& runner) {
    const Engine::Scene* active = runner.GetRuntime().Scenes().ActiveScene();
    return active && active->Name() == "Game";
}

// Samples made, summed over the clips.
std::size_t SynthesiseEverySound() {
    using Vantor::Modules::SoundSystem::SoundManager;
    const SoundManager* sound = SoundManager::Instance();
    if (!sound) return 0;
    std::vector<const Engine::AudioClip*> clips{sound->ambientAudioSource->Clip()};
    if (const auto* music = Engine::FindObjectOfType<Fendra::Core::GameMusic>()) {
        clips.push_back(music->fightSource->Clip());
    }
    if (sound->click) clips.push_back(sound->click->clip);
    for (const auto* effect : sound->allSounds) clips.push_back(effect->clip);
    std::size_t samples = 0;
    for (const Engine::AudioClip* clip : clips) samples += clip ? clip->Samples().size() : 0;
    return samples;
}

void HeadlessStartToFirstGameFrame(benchmark::State& state) {
    const bool synthesise = state.range(0) != 0;
    const auto folder = std::filesystem::temp_directory_path() / "fendra-startup-bench";
    std::filesystem::remove_all(folder);
    Fendra::App::RunOptions options;
    options.headless = true;
    options.saveFolder = folder;
    SilentLog silent;
    std::size_t samples = 0;
    for (auto _ : state) {
        {
            Fendra::App::HeadlessRunner runner(options);
            while (!InGameScene(runner) && runner.Step()) {
            }
            runner.Step();
            if (synthesise) samples = SynthesiseEverySound();
        }
        Engine::Resources::UnloadAll();
    }
    std::filesystem::remove_all(folder);
    if (synthesise && samples == 0) state.SkipWithError("no sound was synthesised");
    state.counters["samples"] = static_cast<double>(samples);
}

BENCHMARK(HeadlessStartToFirstGameFrame)
    ->ArgName("every_sound_synthesised")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
