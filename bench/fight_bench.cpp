// One frame of a fight, headless: fighters on a floor with their character controllers, animators and
// states, facing their opponents, and ten interface tweens running. Measured for the two fighters of a
// level and for crowds of up to 200 (the cost per fighter stays flat when the collision tests only
// look at the colliders near each fighter); and one frame of the game's own scene, its player punching
// every third of a second at the enemy, which fights back, with the framework's services, the arena, the
// fight HUD and the timing bar; the frame that loads the next level behind the transition; and the
// bot playing the game from its first scene against the same frames played back from its taps without
// it, which shows what reading the screen and deciding cost.

#include "app/bot/BotPlayer.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/runtime/Runtime.h"
#include "engine/save/MemorySaveStore.h"
#include "engine/tween/TweenProperty.h"
#include "framework/gameloop/GameManager.h"
#include "framework/modules/sceneloader/SceneLoader.h"
#include "game/fighting/Fighter.h"
#include "game/fighting/Health.h"
#include "game/player/PlayerController.h"
#include "game/player/states/Player_AttackState.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/GameScenes.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

namespace {

constexpr double Frame = 1.0 / 60.0;
constexpr int GroundLayer = 8;
constexpr int Tweens = 10;

class BenchFighter final : public Fendra::FightingSystem::Fighter {
public:
    Fighter* opponent = nullptr;
    Fighter* GetMyEnemy() override { return opponent; }
};

struct SilentLog final : Engine::ILogSink {
    SilentLog() { Engine::Debug::AddSink(this); }
    ~SilentLog() override { Engine::Debug::RemoveSink(this); }
    void Write(Engine::LogLevel, std::string_view) override {}
};

BenchFighter& AddFighter(Engine::Scene& scene, const Engine::AnimatorController* controller, glm::vec3 at) {
    Engine::GameObject& object = scene.CreateGameObject("Fighter");
    object.GetTransform().SetPosition(at);
    object.AddComponent<Engine::CharacterController>(0.4f, 1.8f, glm::vec3(0.0f, 0.9f, 0.0f));
    object.AddComponent<Fendra::FightingSystem::Health>();
    for (const char* bone : {"Torso", "Head", "HandLeft", "HandRight"}) object.CreateChild(bone);
    object.AddComponent<Engine::Animator>(controller);
    auto& fighter = object.AddComponent<BenchFighter>();
    fighter.idleState = &object.AddComponent<Fendra::FightingSystem::States::Fighter_IdleState>();
    fighter.useGravity = true;
    fighter.groundLayer = Engine::LayerMask::Of({GroundLayer});
    return fighter;
}

void FightFrame(benchmark::State& state) {
    const int fighters = static_cast<int>(state.range(0));
    SilentLog silent;
    Engine::Runtime runtime;
    const auto* controller = Engine::Resources::Load<Engine::AnimatorController>("PlayerAnimator");
    std::vector<float> glows(Tweens, 0.0f);
    runtime.Scenes().AddScene("Fight", [&](Engine::Scene& scene) {
        Engine::GameObject& floor = scene.CreateGameObject("Floor");
        floor.SetLayer(GroundLayer);
        floor.AddComponent<Engine::PlaneCollider>();
        for (int pair = 0; pair < fighters / 2; ++pair) {
            const float row = 3.0f * static_cast<float>(pair);
            BenchFighter& left = AddFighter(scene, controller, {-1.0f, 0.0f, row});
            BenchFighter& right = AddFighter(scene, controller, {1.0f, 0.0f, row});
            left.opponent = &right;
            right.opponent = &left;
        }
    });
    runtime.Scenes().LoadScene("Fight");
    for (float& glow : glows) Engine::TweenValue(glow, 1.0f, 0.8f).SetLoops(-1, Engine::LoopType::Yoyo);
    for (int settle = 0; settle < 120; ++settle) runtime.Tick(Frame);

    for (auto _ : state) runtime.Tick(Frame);
    state.counters["per_fighter"] = benchmark::Counter(
        fighters, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(FightFrame)->Arg(2)->Arg(10)->Arg(20)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

// The game as it starts: the first scene, its splash, then the game scene, settled for two seconds.
struct GameInPlay {
    SilentLog silent;
    Engine::MemorySaveStore store;
    Engine::Runtime runtime;

    GameInPlay() {
        runtime.SetSaveStore(&store);
        Fendra::Scenes::AddGameScenes(runtime.Scenes());
        runtime.Scenes().LoadScene(0);
        for (int frame = 0; frame < 600 && !InGameScene(); ++frame) runtime.Tick(Frame);
        for (int settle = 0; settle < 120; ++settle) runtime.Tick(Frame);
    }

    bool InGameScene() {
        const Engine::Scene* scene = runtime.Scenes().ActiveScene();
        return scene && scene->Name() == Fendra::Scenes::GameSceneName;
    }

    // The first tap: the fight begins. Null when the scene lacks its player, enemy or game manager.
    Fendra::Player::PlayerController* StartFight() {
        auto* player = Engine::FindObjectOfType<Fendra::Player::PlayerController>();
        auto* game = Vantor::Modules::GameLoop::GameManager::Instance();
        return player && player->GetMyEnemy() && game && game->StartGame() ? player : nullptr;
    }
};

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

void GameSceneFrame(benchmark::State& state) {
    constexpr int FramesBetweenPunches = 20;
    GameInPlay game;
    Engine::Runtime& runtime = game.runtime;
    Fendra::Player::PlayerController* player = game.StartFight();
    if (!player) {
        state.SkipWithError("the game scene did not start");
        return;
    }
    // The fight must last the whole measurement: neither fighter may die.
    Fendra::FightingSystem::Health& opponent = *player->GetMyEnemy()->GetHealth();
    opponent.SetMaxHealth(1e6f);
    Fendra::FightingSystem::Health& own = *player->GetHealth();
    own.SetMaxHealth(1e6f);

    int frame = 0;
    for (auto _ : state) {
        if (++frame % FramesBetweenPunches == 0) player->AttackState()->AttackAuto(false);
        runtime.Tick(Frame);
    }
    // Punches land both ways (the enemy's attack cycle and super punches with the timing bar run too):
    // the frames measured were the fight's.
    state.counters["health_taken"] = 1e6 - opponent.CurrentHealth();
    state.counters["health_lost"] = 1e6 - own.CurrentHealth();
}

BENCHMARK(GameSceneFrame)->Unit(benchmark::kMicrosecond);

// A level won and the next one loaded behind the transition, as the win page's button does it. Timed
// is the CPU time of the frame that tears the game scene down and builds it again, the longest of the
// load; the counter `frames` is how many frames the whole transition took.
void GameSceneReload(benchmark::State& state) {
    GameInPlay game;
    auto* loader = Vantor::Modules::SceneLoaderSystem::SceneLoader::Instance();
    if (!loader) {
        state.SkipWithError("no scene loader");
        return;
    }
    int frames = 0;
    for (auto _ : state) {
        auto* manager = Vantor::Modules::GameLoop::GameManager::Instance();
        if (!game.StartFight() || !manager->WinGame() || !manager->ReloadGame()) {
            state.SkipWithError("the level could not be won and reloaded");
            return;
        }
        double longest = 0.0;
        for (frames = 0; loader->IsLoading() && frames < 600; ++frames) {
            const double start = ThreadCpuSeconds();
            game.runtime.Tick(Frame);
            longest = std::max(longest, ThreadCpuSeconds() - start);
        }
        if (loader->IsLoading()) {
            state.SkipWithError("the transition did not end");
            return;
        }
        state.SetIterationTime(longest);
    }
    state.counters["frames"] = frames;
}

BENCHMARK(GameSceneReload)->UseManualTime()->Unit(benchmark::kMillisecond);

// Half a minute of play from the first scene: the splash, the menu, a fight begun and fought.
constexpr int BotRunFrames = 1800;
using FrameEvents = std::vector<std::vector<Engine::InputEvent>>;

// Hands on what another source reports, keeping a copy of each frame's events.
class RecordingSource final : public Engine::IInputSource {
public:
    explicit RecordingSource(Engine::IInputSource& source) : _source(source) {}
    void Poll(double time, std::vector<Engine::InputEvent>& events) override {
        const std::size_t first = events.size();
        _source.Poll(time, events);
        frames.emplace_back(events.begin() + static_cast<std::ptrdiff_t>(first), events.end());
    }
    FrameEvents frames;

private:
    Engine::IInputSource& _source;
};

class ReplaySource final : public Engine::IInputSource {
public:
    explicit ReplaySource(const FrameEvents& frames) : _frames(frames) {}
    void Poll(double, std::vector<Engine::InputEvent>& events) override {
        if (_next >= _frames.size()) return;
        const std::vector<Engine::InputEvent>& frame = _frames[_next++];
        events.insert(events.end(), frame.begin(), frame.end());
    }

private:
    const FrameEvents& _frames;
    std::size_t _next = 0;
};

struct BotRun {
    FrameEvents taps;
    // Where the player stands and how much health it has left at the end: a replay that ends
    // elsewhere did not play the same frames.
    float fingerprint = 0.0f;
};

float Fingerprint() {
    auto* player = Engine::FindObjectOfType<Fendra::Player::PlayerController>();
    if (!player) return -1.0f;
    return glm::length(player->GetTransform().Position()) + player->GetHealth()->CurrentHealth();
}

// Plays BotRunFrames frames from the first scene with input from `source`. With `timed` set, only the
// frames are timed.
float PlayFromTheStart(Engine::IInputSource& source, Fendra::App::Bot::BotPlayer* bot,
                       benchmark::State* timed) {
    if (timed) timed->PauseTiming();
    float fingerprint = 0.0f;
    {
        SilentLog silent;
        Engine::MemorySaveStore store;
        Engine::Runtime runtime;
        runtime.SetSaveStore(&store);
        runtime.SetInputSource(&source);
        if (bot) bot->Watch(runtime);
        Fendra::Scenes::AddGameScenes(runtime.Scenes());
        runtime.Scenes().LoadScene(0);
        if (timed) timed->ResumeTiming();
        for (int frame = 0; frame < BotRunFrames; ++frame) runtime.Tick(Frame);
        if (timed) timed->PauseTiming();
        fingerprint = Fingerprint();
    }
    if (timed) timed->ResumeTiming();
    return fingerprint;
}

Fendra::App::Bot::BotPlayer MakeBot() { return {Fendra::App::Bot::BotSettings{}, 1, std::nullopt, false}; }

const BotRun& RecordedBotRun() {
    static const BotRun recorded = [] {
        Fendra::App::Bot::BotPlayer bot = MakeBot();
        RecordingSource recorder(bot);
        const float fingerprint = PlayFromTheStart(recorder, &bot, nullptr);
        return BotRun{std::move(recorder.frames), fingerprint};
    }();
    return recorded;
}

void BotFrames(benchmark::State& state) {
    const BotRun& recorded = RecordedBotRun();
    for (auto _ : state) {
        Fendra::App::Bot::BotPlayer bot = MakeBot();
        if (PlayFromTheStart(bot, &bot, &state) != recorded.fingerprint)
            state.SkipWithError("the run changed");
    }
    std::size_t events = 0;
    for (const auto& frame : recorded.taps) events += frame.size();
    state.counters["events"] = static_cast<double>(events);
    state.counters["fingerprint"] = recorded.fingerprint;
    state.counters["per_frame"] = benchmark::Counter(
        BotRunFrames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void SameFramesWithoutTheBot(benchmark::State& state) {
    const BotRun& recorded = RecordedBotRun();
    for (auto _ : state) {
        ReplaySource replay(recorded.taps);
        if (PlayFromTheStart(replay, nullptr, &state) != recorded.fingerprint)
            state.SkipWithError("the replay played other frames than the bot");
    }
    state.counters["per_frame"] = benchmark::Counter(
        BotRunFrames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BotFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(SameFramesWithoutTheBot)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
