/*
 * Checks which of two looping themes is heard, and how loud, as the game moves between its states.
 * The fixture wires the music component to two audio sources and a recording device; the tests
 * then call OnGameStateChanged by hand and let time pass with Advance. Volumes tells what sounds
 * now, while Plays counts how often a theme was started, which separates a theme that went on from
 * one that began again.
 */
#include "game/core/GameMusic.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "framework/gameloop/states/GameStates.h"
#include "framework/modules/savevalue/SaveValueBool.h"
#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using Fendra::Core::GameMusic;
using Fendra::Core::Theme;
using namespace Vantor::Modules::GameLoop::States;

class GameMusicTest : public Fendra::Testing::RuntimeFixture {
protected:
    GameMusicTest() {
        runtime.SetAudioDevice(&device);
        setting.itemID = "Music";
        setting.initValue = true;
        // The setting is set up before the scene is built, so the music finds it switched on when
        // its own Setup runs below.
        setting.Setup();
        LoadScene("Main", [&](Engine::Scene& scene) {
            Engine::GameObject& object = scene.CreateGameObject("Sound");
            music = &object.AddComponent<GameMusic>();
            music->menuSource = &object.CreateChild("Menu").AddComponent<Engine::AudioSource>();
            music->fightSource = &object.CreateChild("Fight").AddComponent<Engine::AudioSource>();
            music->menuSource->SetClip(menuClip.get());
            music->fightSource->SetClip(fightClip.get());
            music->musicSettings = &setting;
            // As the sound service starts its ambient track.
            music->menuSource->SetPlayOnAwake(true);
            music->menuSource->SetLoop(true);
            // Called by hand and last, once the sources, their clips and the setting are all in
            // place.
            music->Setup(nullptr);
        });
    }

    // Each theme's volume now, 0 when it is not playing.
    std::pair<float, float> Volumes() const {
        // A stopped source can still hold a volume, so IsPlaying is asked first and silence always
        // reads as 0.
        const auto of = [](const Engine::AudioSource* source) {
            return source->IsPlaying() ? source->Volume() : 0.0f;
        };
        return {of(music->menuSource), of(music->fightSource)};
    }

    int Plays(const std::string& clip) const {
        int plays = 0;
        // Adds 1 for each play that has both the clip's name and the loop flag; a one-off play of
        // the same clip is not counted.
        for (const auto& played : device.Played()) plays += played.clip == clip && played.loop;
        return plays;
    }

    // Moves the game and the audio device on by the same step each round, so the fades and the
    // playing clips stay in time. The small margin absorbs rounding: a sum that reaches
    // 0.4999999999999 of 0.5 seconds ends the loop instead of adding another frame.
    void Advance(double seconds) {
        for (double done = 0.0; done < seconds - 1e-9; done += Frame) {
            runtime.Tick(Frame);
            device.Advance(Frame);
        }
    }

    Engine::RecordingAudioDevice device;
    Vantor::Modules::SaveValueSystem::SaveValueBool setting;
    std::unique_ptr<Engine::AudioClip> menuClip = Engine::MakeToneClip("Menu Theme", 330.0f, 60.0f);
    std::unique_ptr<Engine::AudioClip> fightClip = Engine::MakeToneClip("Fight Theme", 440.0f, 60.0f);
    GameMusic* music = nullptr;
    GameState_PreGame preGame;
    GameState_InGame inGame;
    GameState_Pause pause;
    GameState_WinGame win;
    GameState_LoseGame lose;
};

TEST_F(GameMusicTest, TheThemesCrossFadeOverASecondAsTheFightStartsAndEnds) {
    Advance(0.5);
    EXPECT_EQ(Volumes(), std::make_pair(0.3f, 0.0f)) << "the menu theme plays alone at the start";

    // The new state comes first and the one it replaces second.
    music->OnGameStateChanged(&inGame, &preGame);
    EXPECT_EQ(music->Wanted(), Theme::Fight);
    Advance(0.5);
    const auto [menuHalf, fightHalf] = Volumes();
    // Halfway through the one-second fade each theme has half of its full 0.3, so 0.15; the
    // tolerance leaves room for the fade moving in frame steps.
    EXPECT_NEAR(menuHalf, 0.15f, 0.01f);
    EXPECT_NEAR(fightHalf, 0.15f, 0.01f);
    // Makes 1.1 seconds since the change, just past the end of the fade.
    Advance(0.6);
    EXPECT_EQ(Volumes(), std::make_pair(0.0f, 0.3f)) << "the menu theme has stopped";

    music->OnGameStateChanged(&pause, &inGame);
    Advance(1.0);
    music->OnGameStateChanged(&inGame, &pause);
    EXPECT_EQ(Volumes(), std::make_pair(0.0f, 0.3f)) << "a pause is part of the fight";
    EXPECT_EQ(Plays("Fight Theme"), 1);

    // The first round enters the fight while the fight theme is still playing, the second comes
    // from the start page with the menu theme on. Both endings must behave alike.
    for (GameState_Base* end : {static_cast<GameState_Base*>(&win), static_cast<GameState_Base*>(&lose)}) {
        music->OnGameStateChanged(&inGame, &preGame);
        Advance(1.2);
        music->OnGameStateChanged(end, &inGame);
        EXPECT_EQ(music->Wanted(), Theme::Menu);
        Advance(1.2);
        EXPECT_EQ(Volumes(), std::make_pair(0.0f, 0.0f)) << "the jingle plays on its own";
        // Now 2.6 seconds after the fight's end: the themes were still silent at 1.2, and by here
        // the menu theme is back at its full 0.3.
        Advance(1.4);
        EXPECT_EQ(Volumes(), std::make_pair(0.3f, 0.0f));
        music->OnGameStateChanged(&preGame, end);
        Advance(1.0);
        EXPECT_EQ(Volumes(), std::make_pair(0.3f, 0.0f)) << "the next level's start page keeps it going";
    }
    // One play at the start, one after the win and one after the loss make three.
    EXPECT_EQ(Plays("Menu Theme"), 3) << "a theme that has faded out starts over from its beginning";
    EXPECT_EQ(Plays("Fight Theme"), 2) << "the second fight's theme went on from the first's";
}

TEST_F(GameMusicTest, TheMusicSwitchStopsBothThemesAndBringsBackTheOneThatBelongs) {
    music->OnGameStateChanged(&inGame, &preGame);
    Advance(0.5);
    setting.SetValue(false);
    // Checked without any time passing, so the switch has to cut the themes at once and not fade
    // them.
    EXPECT_EQ(Volumes(), std::make_pair(0.0f, 0.0f));
    EXPECT_FALSE(music->menuSource->IsPlaying());
    EXPECT_FALSE(music->fightSource->IsPlaying());
    music->OnGameStateChanged(&win, &inGame);
    // Longer than the 2.6 seconds after which the menu theme was back in the test above, so a late
    // start would show.
    Advance(3.0);
    EXPECT_EQ(Volumes(), std::make_pair(0.0f, 0.0f)) << "no theme starts while the music is off";
    // Counted before the switch goes back on, so the last check sees just the play that the switch
    // itself causes.
    const int menuPlays = Plays("Menu Theme");

    setting.SetValue(true);
    Advance(1.1);
    EXPECT_EQ(Volumes(), std::make_pair(0.3f, 0.0f)) << "the menu theme belongs to the win page";
    EXPECT_EQ(Plays("Menu Theme"), menuPlays + 1);
}

TEST_F(GameMusicTest, AFightThemeNeverWantedIsNeverPlayed) {
    // No state change is sent, so the menu theme has to hold by itself, started once and left to
    // loop.
    Advance(5.0);
    EXPECT_EQ(Plays("Fight Theme"), 0);
    EXPECT_EQ(Plays("Menu Theme"), 1);
}

} // namespace
