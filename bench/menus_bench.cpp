// Building the interface's draw list over the game scene with every page built: the start page shown
// and the others hidden, against the same scene once the hidden pages are destroyed, so the ratio of
// the two is what hidden pages cost to draw. Also with the pause page over the game page, and the load
// of the game scene itself.

#include "engine/runtime/Runtime.h"
#include "engine/save/MemorySaveStore.h"
#include "engine/ui/CanvasDrawList.h"
#include "framework/ui/menu/Menu.h"
#include "framework/ui/menu/MenuManager.h"
#include "game/scenes/GameScenes.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

using Vantor::UI::MenuSystem::Menu;
using Vantor::UI::MenuSystem::MenuManager;

constexpr glm::ivec2 Screen{1080, 1920};

struct GameScene {
    GameScene() {
        runtime.SetSaveStore(&store);
        runtime.SetScreenSize(Screen);
        Fendra::Scenes::AddGameScenes(runtime.Scenes());
        runtime.Scenes().LoadScene(0);
        // The splash loads the game scene and fades away.
        for (int frame = 0; frame < 90; ++frame) runtime.Tick(1.0 / 60.0);
    }

    void Show(const std::vector<std::string>& names) {
        for (Menu* menu : MenuManager::Instance()->Menus()) menu->SetActive(false, false, {});
        for (const std::string& name : names) MenuManager::Instance()->TryOpen(name, false, 0.0f, {});
        runtime.Tick(1.0 / 60.0);
    }

    void DestroyHidden() {
        for (Menu* menu : MenuManager::Instance()->Menus()) {
            if (!menu->GetGameObject().ActiveSelf()) Engine::Destroy(menu->GetGameObject());
        }
        runtime.Tick(1.0 / 60.0);
    }

    Engine::MemorySaveStore store;
    Engine::Runtime runtime;
};

void Measure(benchmark::State& state, GameScene& scene) {
    std::vector<Engine::CanvasDrawItem> items;
    for (auto _ : state) {
        items.clear();
        Engine::BuildCanvasDrawList(scene.runtime.Scenes(), Screen, items);
        benchmark::DoNotOptimize(items.data());
    }
    state.counters["items"] = static_cast<double>(items.size());
}

void DrawListWithEveryPageBuilt(benchmark::State& state) {
    GameScene scene;
    scene.Show({"Start"});
    Measure(state, scene);
}

void DrawListWithoutTheHiddenPages(benchmark::State& state) {
    GameScene scene;
    scene.Show({"Start"});
    scene.DestroyHidden();
    Measure(state, scene);
}

void DrawListPauseOverGame(benchmark::State& state) {
    GameScene scene;
    scene.Show({"Game", "Pause"});
    Measure(state, scene);
}

// From the splash asking for the game scene to the scene built and active, every page included.
void LoadTheGameScene(benchmark::State& state) {
    GameScene scene;
    for (auto _ : state) {
        scene.runtime.Scenes().LoadScene("Game");
        scene.runtime.Tick(1.0 / 60.0);
    }
}

BENCHMARK(LoadTheGameScene)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawListWithEveryPageBuilt)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawListWithoutTheHiddenPages)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawListPauseOverGame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
