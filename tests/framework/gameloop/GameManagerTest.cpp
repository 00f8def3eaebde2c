/*
 * Plays the game loop through a full runtime with in-memory saves, a recording audio device and
 * scripted keys: starting, winning, losing, pausing, reloading, and the requests that are refused.
 * The fixture boots the framework services in one scene, loads a separate game scene, and attaches
 * its listeners only then, so the journal opens with what the test itself causes. State changes,
 * actions and test subscriptions write to that one journal, which makes their relative order part
 * of what is checked. The final test uses the event channel alone, without a scene.
 */
#include "framework/gameloop/GameManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/log/Debug.h"
#include "engine/save/MemorySaveStore.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/ActionEvent.h"
#include "framework/core/VantorManager.h"
#include "framework/core/VantorTimeManager.h"
#include "framework/gameloop/GameLoopEvent.h"
#include "framework/modules/levels/LevelsManager.h"
#include "framework/modules/savevalue/SaveValueBool.h"
#include "framework/modules/sceneloader/SceneLoader.h"
#include "framework/modules/sceneloader/SceneLoaderAnimation.h"
#include "framework/modules/sound/SoundData.h"
#include "framework/modules/sound/SoundManager.h"
#include "tests/framework/core/RecordingActionListeners.h"
#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Vantor::Modules::GameLoop;
using namespace Vantor::Modules::GameLoop::States;
using Vantor::Core::ActionEvent;
using Vantor::Core::Testing::Journal;
using Vantor::Core::Testing::RecordingActionListener;

// Covers and uncovers within a frame, so reloads finish quickly.
class CutTransition final : public Vantor::Modules::SceneLoaderSystem::SceneLoaderAnimation {
public:
    // A lone co_return makes this a coroutine with nothing to wait for, so the fade costs no time.
    Engine::Routine FadeIn() override { co_return; }
    Engine::Routine FadeOut() override { co_return; }
};

// Writes each change of state as "state:new<-old", using class names.
class JournalGameLoopListener final : public IGameLoopEventListener {
public:
    explicit JournalGameLoopListener(Journal& journal) : journal(journal) {}
    Journal& journal;
    void OnGameStateChanged(GameState_Base* current, GameState_Base* last) override {
        journal.push_back("state:" + std::string(StateClassNameOf(current)) + "<-" +
                          std::string(StateClassNameOf(last)));
    }
};

// The framework services a game scene relies on, as the first scene places them, and a game scene
// holding the game manager.
class GameManagerTest : public Fendra::Testing::RuntimeFixture {
protected:
    // Order matters here. The devices and the sounds are in place before Boot loads, because the
    // services built there are wired to them. The game scene follows once the services exist.
    void SetUp() override {
        ActionEvent::ResetForTests();
        GameLoopEvent::ResetForTests();
        runtime.SetSaveStore(&store);
        runtime.SetAudioDevice(&audio);
        runtime.SetInputSource(&keys);
        ambient.Setup();
        sfx.Setup();
        for (const char* name : {"Start Game", "Win Game", "Lose Game"}) {
            auto& sound =
                sounds.emplace_back(std::make_unique<Vantor::Modules::SoundSystem::SoundData>(name));
            // All three sounds share one clip, so the record of played sounds reads "Jingle" for
            // each of them.
            sound->clip = clip.get();
            sound->randomPitch = false;
        }
        // The builder runs on each load of the game scene and sets the manager pointer anew, so
        // after a reload the pointer leads to the new scene's manager.
        runtime.Scenes().AddScene("Game", [this](Engine::Scene& scene) {
            manager = &scene.CreateGameObject("Game Manager").AddComponent<GameManager>();
        });
        LoadScene("Boot", [this](Engine::Scene& scene) { BuildFramework(scene); });
        runtime.Scenes().LoadScene("Game");
        RunFrames(1);
        // Attached after the loads, so that booting and loading leave nothing in the journal.
        ActionEvent::AddListener(&actions);
        GameLoopEvent::AddListener(&gameLoop);
    }

    // The listeners leave before the runtime goes down, so shutdown events are not journaled. The
    // channels are reset last, which also clears what the shutdown recorded in them.
    void TearDown() override {
        ActionEvent::RemoveListener(&actions);
        GameLoopEvent::RemoveListener(&gameLoop);
        RuntimeFixture::TearDown();
        ActionEvent::ResetForTests();
        GameLoopEvent::ResetForTests();
    }

    void BuildFramework(Engine::Scene& scene) {
        Engine::GameObject& vantor = scene.CreateGameObject("Vantor");
        // The flag is read while Boot is built, so a fixture that wants another value must set it
        // before SetUp runs.
        vantor.AddComponent<Vantor::Core::VantorManager>().useDebug = useDebug;
        vantor.CreateChild("Time").AddComponent<Vantor::Core::VantorTimeManager>();
        vantor.CreateChild("Levels").AddComponent<Vantor::Modules::LevelsSystem::LevelsManager>();

        Engine::GameObject& soundObject = vantor.CreateChild("Sound");
        auto& sound = soundObject.AddComponent<Vantor::Modules::SoundSystem::SoundManager>();
        sound.sfxAudioSource = &soundObject.AddComponent<Engine::AudioSource>();
        sound.sfxAudioSource->SetPlayOnAwake(false);
        sound.ambientAudioSource = &soundObject.CreateChild("Ambient").AddComponent<Engine::AudioSource>();
        sound.ambientSettings = &ambient;
        sound.sfxSoundSettings = &sfx;
        // The sound manager gets plain pointers while the fixture keeps ownership. Each sound is
        // allocated separately, so growth of the fixture's vector does not move it.
        for (const auto& named : sounds) sound.allSounds.push_back(named.get());

        Engine::GameObject& loaderObject = vantor.CreateChild("Scene Loader");
        auto& loader = loaderObject.AddComponent<Vantor::Modules::SceneLoaderSystem::SceneLoader>();
        loader.canvasGroup = &loaderObject.AddComponent<Engine::CanvasGroup>();
        loader.sceneLoaderAnimation = &loaderObject.AddComponent<CutTransition>();
    }

    // Presses keys with the left Shift key held, one frame each.
    void PressWithShift(std::vector<Engine::KeyCode> presses) {
        std::vector<Engine::ScriptEntry> entries;
        // Half a frame past the current time puts the event in the middle of a frame, away from
        // the edge where rounding could shift it. The unscaled clock is used because keys must
        // also work during a pause.
        double at = runtime.Clock().unscaledTime + Frame / 2;
        // Shift has no matching release, so it stays down for all the presses that follow.
        entries.push_back(
            {.time = at,
             .event = {.type = Engine::InputEventType::KeyDown, .key = Engine::KeyCode::LeftShift}});
        for (Engine::KeyCode key : presses) {
            entries.push_back(
                {.time = at,
                 .event = {.type = Engine::InputEventType::KeyDown, .key = key},
                 .followUp = Engine::InputEvent{.type = Engine::InputEventType::KeyUp, .key = key}});
            // Two frames apart, each key is down and up again before the next. Two keys fall at
            // 0.5 and 2.5 frames, and the five frames run below cover both.
            at += 2 * Frame;
        }
        // The runtime was given the address of this member, so assigning to it swaps the script
        // without registering a new source.
        keys = Engine::ScriptedInputSource(std::move(entries));
        RunFrames(static_cast<int>(2 * presses.size()) + 1);
    }

    std::vector<std::string> SoundsPlayed() const {
        std::vector<std::string> played;
        for (const auto& sound : audio.Played()) played.push_back(sound.clip);
        return played;
    }

    Engine::MemorySaveStore store;
    Engine::RecordingAudioDevice audio;
    Engine::ScriptedInputSource keys{{}};
    std::unique_ptr<Engine::AudioClip> clip = Engine::MakeToneClip("Jingle", 440.0f, 0.1f);
    std::vector<std::unique_ptr<Vantor::Modules::SoundSystem::SoundData>> sounds;
    Vantor::Modules::SaveValueSystem::SaveValueBool ambient;
    Vantor::Modules::SaveValueSystem::SaveValueBool sfx;
    Journal journal;
    RecordingActionListener actions{"action", journal};
    JournalGameLoopListener gameLoop{journal};
    Engine::CaptureLogSink log;
    // Set by the game scene's builder and owned by the scene; a copy taken before a reload dangles
    // once the old scene is gone.
    GameManager* manager = nullptr;
    bool useDebug = true;
};

// The listeners join too late to hear the first state, so the check is on the channel's own
// record: it holds no event, which shows the initial state was not announced.
TEST_F(GameManagerTest, ANewGameStartsInPreGameWithoutAnnouncingIt) {
    EXPECT_EQ(GameManager::Instance(), manager);
    EXPECT_EQ(manager->GetCurrentGameState()->GetGameStateType(), GameStateType::PreGame);
    EXPECT_FALSE(manager->IsGameOn().Value());
    EXPECT_EQ(GameLoopEvent::CurrentEvent(), nullptr);
}

// Subscriptions to the game flag, the save store and the audio device add their entries to the
// listeners' journal. The expected list then fixes the whole sequence: state change, WinGame, flag
// off, EndGame, the two saved level keys, and the sound last.
TEST_F(GameManagerTest, AWinHasItsEffectsInTheGivenOrder) {
    ASSERT_TRUE(manager->StartGame());
    journal.clear();
    manager->IsGameOn().OnValueChanged.Subscribe(
        [this](bool on) { journal.push_back(on ? "game on" : "game off"); });
    store.OnCommitted.Subscribe([this](const Engine::SaveCommit& commit) {
        for (const auto& key : commit.writtenKeys) journal.push_back("saved:" + key);
    });
    audio.OnPlayed.Subscribe([this](const Engine::PlayedSound&) { journal.push_back("sound"); });
    // Read before the win, since the win itself moves the level index on by one.
    const int levelBefore =
        Vantor::Modules::LevelsSystem::LevelsManager::Instance()->CurrentContinuesLevelIndex();

    ASSERT_TRUE(manager->WinGame());
    EXPECT_EQ(journal, (Journal{"state:GameState_WinGame<-GameState_InGame", "action:WinGame", "game off",
                                "action:EndGame", "saved:CurrentContinuesLevelIndexStoreKey",
                                "saved:CurrentLevelIndexStoreKey", "sound"}));
    EXPECT_EQ(Vantor::Modules::LevelsSystem::LevelsManager::Instance()->CurrentContinuesLevelIndex(),
              levelBefore + 1);
}

TEST_F(GameManagerTest, StartingAnnouncesPlaysAndTurnsTheGameOn) {
    ASSERT_TRUE(manager->StartGame());
    EXPECT_EQ(journal, (Journal{"state:GameState_InGame<-GameState_PreGame", "action:StartGame"}));
    EXPECT_TRUE(manager->IsGameOn().Value());
    EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"Jingle"});
    // Asking for the current state is refused without a warning, unlike a start after a loss.
    EXPECT_FALSE(manager->StartGame()) << "a second start asks for the state it is in";
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);
}

struct Refusal {
    const char* situation;
    // A plain function pointer, so the lambdas in the table cannot capture and are handed the
    // manager instead.
    bool (*request)(GameManager&);
    const char* warning; // empty when the refusal is silent
};

TEST_F(GameManagerTest, RefusedRequestsChangeNothingAndOnlyTheEndsWarn) {
    const Refusal refusals[] = {
        {"win before a start", [](GameManager& m) { return m.WinGame(); },
         "Can't Win, Game is in GameState_PreGame"},
        {"loss before a start", [](GameManager& m) { return m.LoseGame(); },
         "Can't Lose, Game is in GameState_PreGame"},
        {"pause before a start", [](GameManager& m) { return m.Pause(); }, ""},
        {"resume when not paused", [](GameManager& m) { return m.UnPause(); }, ""},
    };
    // Log and journal are cleared for each case, so that one refusal cannot pass on the strength
    // of another's output.
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.situation);
        log.Clear();
        journal.clear();
        EXPECT_FALSE(refusal.request(*manager));
        EXPECT_TRUE(journal.empty());
        EXPECT_EQ(manager->GetCurrentGameState()->GetGameStateType(), GameStateType::PreGame);
        EXPECT_EQ(log.Contains(refusal.warning) && *refusal.warning, *refusal.warning != '\0');
    }

    // After a loss the game is over: a pause is refused, and a win or a start is refused with a
    // warning that names the current state.
    ASSERT_TRUE(manager->StartGame());
    ASSERT_TRUE(manager->LoseGame());
    log.Clear();
    EXPECT_FALSE(manager->Pause());
    EXPECT_FALSE(manager->WinGame());
    EXPECT_TRUE(log.Contains("Can't Win, Game is in GameState_LoseGame"));
    EXPECT_FALSE(manager->StartGame());
    EXPECT_TRUE(log.Contains("Can't Start Game, Game is in GameState_LoseGame"));
}

class QuietGameManagerTest : public GameManagerTest {
protected:
    // Set in the constructor because the base SetUp already builds the manager with this flag. The
    // base member's default of true has been applied by then, so this value stands.
    QuietGameManagerTest() { useDebug = false; }
};

TEST_F(QuietGameManagerTest, RefusalsWriteNothingWithTheDebugFlagOff) {
    EXPECT_FALSE(manager->WinGame());
    EXPECT_FALSE(manager->LoseGame());
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);
}

// Play time reaches about 0.5 after thirty frames, stands still for the thirty frames of the
// pause, and reaches about 1.0 after thirty more. The tolerance of 0.02 is a little over one frame
// of a sixtieth of a second.
TEST_F(GameManagerTest, APauseStopsGameTimeAndAResumeRestoresIt) {
    ASSERT_TRUE(manager->StartGame());
    RunFrames(30);
    const float played = manager->InGameState().TimeSinceGameStarted();
    EXPECT_NEAR(played, 0.5f, 0.02f);

    ASSERT_TRUE(manager->Pause());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(manager->IsGamePaused());
    RunFrames(30);
    // Compared exactly, because no play time at all may pass during a pause.
    EXPECT_EQ(manager->InGameState().TimeSinceGameStarted(), played);

    ASSERT_TRUE(manager->UnPause());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    RunFrames(30);
    EXPECT_NEAR(manager->InGameState().TimeSinceGameStarted(), played + 0.5f, 0.02f);
    // The pause state raises its actions on entering and leaving, before the switch is announced.
    EXPECT_EQ(journal, (Journal{"state:GameState_InGame<-GameState_PreGame", "action:StartGame",
                                "action:Pause", "state:GameState_Pause<-GameState_InGame", "action:UnPause",
                                "state:GameState_InGame<-GameState_Pause"}));
}

// Before a start, losing focus saves but does not pause. During play it pauses as well, unless the
// manager's option is switched off, as the last part shows.
TEST_F(GameManagerTest, LosingFocusPausesOnlyDuringPlayAndSavesEitherWay) {
    runtime.NotifyFocus(false);
    EXPECT_FALSE(manager->IsGamePaused());
    EXPECT_EQ(journal, Journal{"action:Save"});

    ASSERT_TRUE(manager->StartGame());
    runtime.NotifyFocus(false);
    EXPECT_TRUE(manager->IsGamePaused());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);

    // Resumed first, so that a pause found afterwards could only come from the next focus loss.
    manager->UnPause();
    manager->pauseOnLoseFocus = false;
    runtime.NotifyFocus(false);
    EXPECT_FALSE(manager->IsGamePaused());
}

// S starts the game and P pauses it. In the second script P resumes, and W then wins.
TEST_F(GameManagerTest, TheDebugKeysDriveTheGameWithShiftHeld) {
    PressWithShift({Engine::KeyCode::S, Engine::KeyCode::P});
    EXPECT_TRUE(manager->IsGamePaused());
    PressWithShift({Engine::KeyCode::P, Engine::KeyCode::W});
    EXPECT_EQ(manager->GetCurrentGameState()->GetGameStateType(), GameStateType::Win);
}

// Reloading from a pause ends the game and resumes it before ReloadGame is raised. The time scale
// is therefore back at 1 while the old scene is still loaded.
TEST_F(GameManagerTest, AReloadEndsTheGameAndTheNewSceneBringsANewManagerInPreGame) {
    ASSERT_TRUE(manager->StartGame());
    ASSERT_TRUE(manager->Pause());
    journal.clear();
    // Kept apart because the load sets the manager pointer anew. It is used only until the frames
    // below let the load finish.
    GameManager* before = manager;
    ASSERT_TRUE(before->ReloadGame());
    EXPECT_EQ(journal, (Journal{"action:EndGame", "action:UnPause", "state:GameState_InGame<-GameState_Pause",
                                "action:ReloadGame"}));
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);

    journal.clear();
    EXPECT_FALSE(before->ReloadGame()) << "a load is already running";
    EXPECT_TRUE(journal.empty());

    RunFrames(5);
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(GameManager::Instance(), manager);
    EXPECT_EQ(manager->GetCurrentGameState()->GetGameStateType(), GameStateType::PreGame);
    // The states belong to the game manager's scene, so a channel still holding one would point at
    // a destroyed object.
    EXPECT_EQ(GameLoopEvent::CurrentEvent(), nullptr) << "the old scene's states are gone with it";
}

// No resume happens on this path, so the load itself has to bring the scale back. Both the
// engine's scale and the time manager's are checked, as the two must agree.
TEST_F(GameManagerTest, ALoadOfTheGameSceneDuringAPauseBringsAGameAtTheNormalTimeScale) {
    ASSERT_TRUE(manager->StartGame());
    ASSERT_TRUE(manager->Pause());
    // As a script's reload does: the scene loader alone, with no game manager to resume first.
    ASSERT_TRUE(Vantor::Modules::SceneLoaderSystem::SceneLoader::Instance()->ReloadCurrentScene());
    RunFrames(5);
    ASSERT_EQ(manager->GetCurrentGameState()->GetGameStateType(), GameStateType::PreGame);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(Vantor::Core::VantorTimeManager::Instance()->TimeScale(), 1.0f);
}

// The first trigger leaves the last event null although preGame is passed as the previous state.
// The second makes inGame the last event, because that is what the channel itself held before
// pause.
TEST(GameLoopEventTest, TheChannelKeepsItsOwnHistoryEvenWithoutListeners) {
    GameLoopEvent::ResetForTests();
    GameState_PreGame preGame;
    GameState_InGame inGame;
    GameState_Pause pause;
    GameLoopEvent::Trigger(&inGame, &preGame, false);
    EXPECT_EQ(GameLoopEvent::CurrentEvent(), &inGame);
    EXPECT_EQ(GameLoopEvent::LastEvent(), nullptr);
    GameLoopEvent::Trigger(&pause, &preGame, false);
    EXPECT_EQ(GameLoopEvent::CurrentEvent(), &pause);
    EXPECT_EQ(GameLoopEvent::LastEvent(), &inGame) << "the history, not the state passed as last";
    // The states are locals of this test, so the channel has to drop its pointers before they go
    // out of scope.
    GameLoopEvent::ResetForTests();
}

} // namespace
