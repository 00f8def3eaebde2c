/*
 * Checks the sound service against a device that records what is played. Named effects and clicks
 * go out as one-shots on the effects source, while the ambient track loops on its own channel, and
 * two saved switches mute each group live. Build sets up the switches first and then creates the
 * service in a scene, so clips have to be assigned before the sounds are played. The tests tell
 * sounds apart by the names of their generated clips.
 */
#include "framework/modules/sound/SoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/random/Random.h"
#include "framework/modules/savevalue/SaveValueBool.h"
#include "framework/modules/sound/SoundData.h"
#include "framework/ui/core/InterfaceClicks.h"
#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Vantor::Modules::SaveValueSystem::SaveValueBool;
using Vantor::Modules::SoundSystem::SoundData;
using Vantor::Modules::SoundSystem::SoundManager;

class SoundManagerTest : public Fendra::Testing::RuntimeFixture {
protected:
    SoundManagerTest() {
        runtime.SetAudioDevice(&device);
        ambient.itemID = "Ambient";
        sfx.itemID = "Sfx";
        // Fixes the pitch for the tests that do not deal with it; those that do turn it back on
        // for win.
        for (SoundData* sound : {&win, &firstTwin, &secondTwin, &clickSound}) sound->randomPitch = false;
    }

    // Builds the service with its two sources and sets it up as the framework manager would, after the
    // saved settings have loaded.
    void Build(bool ambientOn = true, bool sfxOn = true) {
        // The default is what Setup takes when nothing is stored, so this decides how each switch
        // starts.
        ambient.initValue = ambientOn;
        sfx.initValue = sfxOn;
        ambient.Setup();
        sfx.Setup();
        LoadScene("Main", [&](Engine::Scene& scene) {
            Engine::GameObject& object = scene.CreateGameObject("Sound");
            manager = &object.AddComponent<SoundManager>();
            manager->sfxAudioSource = &object.CreateChild("Sfx").AddComponent<Engine::AudioSource>();
            // The effects source must sound only on request, or it would add entries to the
            // device's record.
            manager->sfxAudioSource->SetPlayOnAwake(false);
            manager->ambientAudioSource = &object.CreateChild("Ambient").AddComponent<Engine::AudioSource>();
            manager->ambientAudioSource->SetClip(ambientClip.get());
            manager->ambientSettings = &ambient;
            manager->sfxSoundSettings = &sfx;
            manager->allSounds = {&win, &firstTwin, &secondTwin};
            manager->click = &clickSound;
            manager->Setup(nullptr);
        });
    }

    // Leaves out the ambient track, so that the counts and positions in the tests refer to effects
    // only.
    std::vector<Engine::PlayedSound> OneShots() const {
        std::vector<Engine::PlayedSound> shots;
        for (const auto& played : device.Played()) {
            if (played.oneShot) shots.push_back(played);
        }
        return shots;
    }

    // Finds the channel through the clip's name and asks the device again on each call, so a test
    // sees the present mute state and not an earlier one.
    const Engine::RecordedChannel& AmbientChannel() const {
        const Engine::RecordedChannel* channel = nullptr;
        for (const auto& played : device.Played()) {
            if (played.clip == "Ambient Loop") channel = device.Channel(played.channel);
        }
        EXPECT_NE(channel, nullptr) << "the ambient track never started";
        return *channel;
    }

    Engine::RecordingAudioDevice device;
    std::unique_ptr<Engine::AudioClip> ambientClip = Engine::MakeToneClip("Ambient Loop", 220.0f, 2.0f);
    std::unique_ptr<Engine::AudioClip> winClip = Engine::MakeToneClip("Win Jingle", 660.0f, 0.3f);
    std::unique_ptr<Engine::AudioClip> twinA = Engine::MakeToneClip("Twin A", 440.0f, 0.1f);
    std::unique_ptr<Engine::AudioClip> twinB = Engine::MakeToneClip("Twin B", 880.0f, 0.1f);
    std::unique_ptr<Engine::AudioClip> clickClip = Engine::MakeToneClip("Click Tick", 1200.0f, 0.05f);
    std::unique_ptr<Engine::AudioClip> laterClickClip = Engine::MakeToneClip("Later Tick", 1500.0f, 0.05f);
    SaveValueBool ambient;
    SaveValueBool sfx;
    // The sounds start with a name but no clip; each test gives clips to those it wants to hear.
    SoundData win{"Win Game"};
    SoundData firstTwin{"Twin"};
    SoundData secondTwin{"Twin"};
    SoundData clickSound{"Click"};
    SoundManager* manager = nullptr;
};

TEST_F(SoundManagerTest, NamedSoundsPlayOnTheEffectsSourceAndTheFirstOfANameWins) {
    win.clip = winClip.get();
    firstTwin.clip = twinA.get();
    secondTwin.clip = twinB.get();
    clickSound.clip = clickClip.get();
    Build();
    manager->TryPlay("Win Game");
    manager->TryPlay("Twin");
    manager->TryPlay("Nothing by this name");
    manager->Click();
    const auto shots = OneShots();
    // Four requests give three sounds: the unknown name is passed over without stopping the ones
    // after it.
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_EQ(shots[0].clip, "Win Jingle");
    EXPECT_EQ(shots[1].clip, "Twin A");
    EXPECT_EQ(shots[2].clip, "Click Tick");
}

TEST_F(SoundManagerTest, EffectsFollowTheirSettingWithoutARestart) {
    win.clip = winClip.get();
    // Ambient on, effects off.
    Build(true, false);
    RunFrames(1);
    manager->TryPlay("Win Game");
    sfx.SetValue(true);
    manager->TryPlay("Win Game");
    const auto shots = OneShots();
    ASSERT_EQ(shots.size(), 2u);
    // A sound played while effects are off is still sent to the device, only muted, so the record
    // holds both attempts.
    EXPECT_TRUE(shots[0].muted);
    EXPECT_FALSE(shots[1].muted);
}

TEST_F(SoundManagerTest, AMutedAmbientTrackKeepsRunningAndIsHeardOnceTheSettingTurnsOn) {
    // Ambient off, effects on. The track starts all the same, so that turning the switch on
    // reveals a running track instead of starting one.
    Build(false, true);
    RunFrames(1);
    EXPECT_TRUE(AmbientChannel().playing);
    EXPECT_TRUE(AmbientChannel().loop);
    EXPECT_TRUE(AmbientChannel().muted);

    ambient.SetValue(true);
    EXPECT_FALSE(AmbientChannel().muted);
    EXPECT_TRUE(AmbientChannel().playing);
    EXPECT_EQ(device.Played().size(), 1u) << "unmuting does not start the track again";
}

TEST_F(SoundManagerTest, ADisabledServiceNoLongerFollowsTheSettings) {
    Build();
    RunFrames(1);
    manager->SetEnabled(false);
    ambient.SetValue(false);
    // Disabling ends the subscription: the switch is now off, yet the channel keeps the state it
    // had.
    EXPECT_FALSE(AmbientChannel().muted);
}

TEST_F(SoundManagerTest, TheInterfaceClickPlaysOnTheServiceSetUpLastDisabledOrNotUntilItIsDestroyed) {
    clickSound.clip = clickClip.get();
    Build();
    SoundData laterClick{"Later Click"};
    laterClick.clip = laterClickClip.get();
    laterClick.randomPitch = false;
    // A second service in the same scene, sharing the switches but with a click sound of its own,
    // so the clip names show which service answered.
    Engine::GameObject& object = runtime.Scenes().ActiveScene()->CreateGameObject("Later Sound");
    auto& later = object.AddComponent<SoundManager>();
    later.sfxAudioSource = &object.CreateChild("Sfx").AddComponent<Engine::AudioSource>();
    later.sfxAudioSource->SetPlayOnAwake(false);
    later.ambientAudioSource = &object.CreateChild("Ambient").AddComponent<Engine::AudioSource>();
    later.ambientSettings = &ambient;
    later.sfxSoundSettings = &sfx;
    later.click = &laterClick;
    // Being set up last makes this service the one that answers interface clicks.
    later.Setup(nullptr);
    RunFrames(1);

    const auto click = [] { Vantor::UI::Core::InterfaceClicks::OnClick.Invoke(); };
    click();
    later.SetEnabled(false);
    click();
    // The first service still exists but does not take over, so the third click is silent.
    Engine::Destroy(object);
    RunFrames(1);
    click();
    std::vector<std::string> clips;
    for (const auto& shot : OneShots()) clips.push_back(shot.clip);
    EXPECT_EQ(clips, (std::vector<std::string>{"Later Tick", "Later Tick"}))
        << "one click each time, from the service Instance finds, and none once it is gone";
}

TEST_F(SoundManagerTest, RandomPitchStaysOnTheSourceForTheSoundsAfterIt) {
    win.clip = winClip.get();
    firstTwin.clip = twinA.get();
    Build();
    win.randomPitch = true;
    // With no offset the range shrinks to a single value, so the pitch is exactly 1.
    win.pitchOffset = 0.0f;
    win.Play();
    EXPECT_EQ(OneShots().back().pitch, 1.0f);

    win.pitchOffset = 0.25f;
    // An offset of 0.25 allows 1 - 0.25 to 1 + 0.25. Twenty draws give a value outside that range
    // a fair chance to show up.
    for (int i = 0; i < 20; ++i) {
        win.Play();
        EXPECT_GE(OneShots().back().pitch, 0.75f);
        EXPECT_LE(OneShots().back().pitch, 1.25f);
    }
    const float left = manager->sfxAudioSource->Pitch();
    // This sound has random pitch off and does not reset the source, so it plays at whatever pitch
    // the last win left there.
    manager->TryPlay("Twin");
    EXPECT_EQ(OneShots().back().pitch, left);
}

TEST_F(SoundManagerTest, ARandomPitchLeavesTheGamesRandomNumbersAlone) {
    win.clip = winClip.get();
    Build();
    win.randomPitch = true;
    Engine::Random::InitState(7);
    const float unplayed = Engine::Random::Value();
    // Seeding with 7 again must give the same first number. If the pitch drew from this generator,
    // win.Play would use that number up and the comparison would see the second one.
    Engine::Random::InitState(7);
    win.Play();
    EXPECT_EQ(Engine::Random::Value(), unplayed);
}

TEST_F(SoundManagerTest, SoundsThatCannotPlayStaySilent) {
    Build();
    SoundData inactive{"Inactive"};
    // It has a clip and a source, so being inactive is the only thing that can keep it silent.
    inactive.clip = winClip.get();
    inactive.isActive = false;
    inactive.PlayOneShot(manager->sfxAudioSource);
    SoundData clipless{"Clipless"};
    clipless.PlayOneShot(manager->sfxAudioSource);
    win.clip = winClip.get();
    // Here the sound itself is playable and only the source is missing; the call must return
    // without using it.
    win.PlayOneShot(nullptr);
    // Without a click sound, Click has nothing to play and must do nothing.
    manager->click = nullptr;
    manager->Click();
    EXPECT_TRUE(OneShots().empty());
}

} // namespace
