// Start-up cost of the interface's pictures: decoding every PNG of assets/sprites and uploading it with
// its smaller copies, on SDL's offscreen driver (a software rasteriser, as under Xvfb).

#include "engine/backend/render/SpriteTextures.h"
#include "engine/backend/window/SdlWindow.h"
#include "engine/log/Debug.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

struct SilentLog final : Engine::ILogSink {
    SilentLog() { Engine::Debug::AddSink(this); }
    ~SilentLog() override { Engine::Debug::RemoveSink(this); }
    void Write(Engine::LogLevel, std::string_view) override {}
};

void DecodeAndUploadEverySprite(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Engine::Backend::WindowSettings settings;
    settings.size = {64, 64};
    const Engine::Backend::WindowOpenResult opened = Engine::Backend::SdlWindow::Open(settings);
    if (!opened.window) {
        state.SkipWithError(opened.error.value_or("no window").c_str());
        return;
    }
    SilentLog silent;
    std::size_t pictures = 0;
    for (auto _ : state) {
        const Engine::Backend::SpriteTextures sprites;
        pictures = sprites.Count();
    }
    state.counters["pictures"] = static_cast<double>(pictures);
}

BENCHMARK(DecodeAndUploadEverySprite)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
