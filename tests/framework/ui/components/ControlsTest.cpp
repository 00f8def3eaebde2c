/*
 * Builds switches, buttons and a slider on a canvas, drives them with simulated taps, drags and
 * direct calls, and reads the outcome from the controls, a recording audio device, captured
 * traces, the log and the save store. Build has to come first in a test: it loads the scene with a
 * working sound service and then hands the canvas to the test, which adds its own controls. The
 * fixture's sound, settings and trace capture are shared by the controls and the service, so a tap
 * can be followed from the widget to the muted channel or the written key. Time moves only through
 * the input helpers and RunFrames, where 60 frames make one second.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/log/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/actions/ActionButton.h"
#include "framework/core/VantorManager.h"
#include "framework/modules/savevalue/SaveValueBool.h"
#include "framework/modules/savevalue/SaveValueSwitcher.h"
#include "framework/modules/sound/SoundData.h"
#include "framework/modules/sound/SoundManager.h"
#include "framework/modules/wallet/Wallet.h"
#include "framework/modules/wallet/WalletsManager.h"
#include "framework/ui/components/SimpleSlider.h"
#include "framework/ui/components/Switcher.h"
#include "framework/ui/core/InterfaceClicks.h"
#include "tests/engine/ui/InterfaceFixture.h"
#include "tests/support/SaveCommits.h"
#include "tests/support/TraceCapture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Vantor::Modules::SaveValueSystem::SaveValueBool;
using Vantor::Modules::SaveValueSystem::SaveValueSwitcher;
using Vantor::UI::Components::SimpleSlider;
using Vantor::UI::Components::Switcher;
using Vantor::UI::Core::ActionButton;

// An action button that can be put into any widget state, as an animating menu puts its buttons.
class StatefulButton final : public ActionButton {
public:
    // Sets the state through the inherited setter, so a test can hold the button in AnimateIn
    // without any animation running.
    void Force(WidgetState state) { SetNewWidgetState(state); }
};

// A sound service whose click and effects channel a recording device hears, muted by `sfx`.
class ControlsTest : public Fendra::Testing::InterfaceFixture {
protected:
    // The device is installed before any scene exists, so the audio sources made in Build play
    // into it. Each setting gets its ID before its Setup; the ID is part of the save key, as "Sfx"
    // is in "SaveItemKeyBoolSfx".
    ControlsTest() {
        runtime.SetAudioDevice(&device);
        clickSound.clip = clickClip.get();
        clickSound.randomPitch = false;
        sfx.itemID = "Sfx";
        ambient.itemID = "Ambient";
        sfx.Setup();
        ambient.Setup();
    }

    // Runs `build` last, inside the scene load, so the sound service is already set up when the
    // test adds its controls. The test's lambda usually stores raw pointers to what it adds; the
    // scene owns those objects.
    void Build(std::function<void(Engine::GameObject&)> build) {
        LoadScene("Main", [&](Engine::Scene& scene) {
            Engine::GameObject& sound = scene.CreateGameObject("Sound");
            sounds = &sound.AddComponent<Vantor::Modules::SoundSystem::SoundManager>();
            sounds->sfxAudioSource = &sound.CreateChild("Sfx").AddComponent<Engine::AudioSource>();
            // Keeps the source quiet when it wakes, so what the device records comes from the
            // service.
            sounds->sfxAudioSource->SetPlayOnAwake(false);
            sounds->ambientAudioSource = &sound.CreateChild("Ambient").AddComponent<Engine::AudioSource>();
            sounds->ambientSettings = &ambient;
            sounds->sfxSoundSettings = &sfx;
            sounds->click = &clickSound;
            // Comes after the sources, settings and click sound are assigned, because Setup works
            // with those fields.
            sounds->Setup(nullptr);
            build(AddCanvas(scene).GetGameObject());
        });
    }

    // A track 200 wide with a handle 60 wide, at the middle of the screen.
    template <class T = Switcher>
    T& AddSwitch(Engine::GameObject& canvas) {
        // The track is centred on x = 270, so it spans 170 to 370 on the screen, which is the
        // range the drags below are chosen from. The handle is placed inside it at (100, 40), the
        // middle of the 200 by 80 track. T lets the plain and the saved switch share this layout.
        Engine::GameObject& track = AddImage(canvas, "Switch", {270.0f, 480.0f}, {200.0f, 80.0f});
        Engine::GameObject& knob = AddImage(track, "Handle", {100.0f, 40.0f}, {60.0f, 60.0f});
        T& component = track.AddComponent<T>();
        component.container = track.GetComponent<Engine::Image>();
        component.handle = knob.GetComponent<Engine::Image>();
        return component;
    }

    // Offset of the handle from the middle of the track: positive when on, negative when off. The
    // cast is to a reference, so a handle without a RectTransform throws std::bad_cast instead of
    // giving a wrong number.
    static float HandleX(const Switcher& switcher) {
        return dynamic_cast<Engine::RectTransform&>(switcher.handle->GetTransform()).AnchoredPosition().x;
    }

    // Running total since the device was created, not since the last call, so a second click in a
    // test is expected as 2.
    std::size_t Clicks() const {
        std::size_t clicks = 0;
        for (const auto& played : device.Played()) clicks += played.clip == "Click Tick" ? 1 : 0;
        return clicks;
    }

    // Captures from construction on, so lines written while the scene loads are included.
    Fendra::Testing::TraceCapture trace;
    Engine::RecordingAudioDevice device;
    // Owns the clip that clickSound points to, and is declared first so that it is destroyed after
    // it. Clicks() recognises the clip by this exact name.
    std::unique_ptr<Engine::AudioClip> clickClip = Engine::MakeToneClip("Click Tick", 1200.0f, 0.05f);
    Vantor::Modules::SoundSystem::SoundData clickSound{"Click"};
    // Both settings are handed to the sound service by address, and the saved switches below bind
    // to this same `sfx`, which is how a tap reaches the effects channel.
    SaveValueBool sfx;
    SaveValueBool ambient;
    // Null until Build has run; the scene owns the component.
    Vantor::Modules::SoundSystem::SoundManager* sounds = nullptr;
};

TEST_F(ControlsTest, AButtonThatIsNotActiveActsAndClicksWithoutThePunch) {
    // The wallets manager keeps a pointer to this local, so the test can read the balance directly
    // after each tap.
    Vantor::Modules::WalletSystem::Wallet money;
    money.walletID = "Money";
    StatefulButton* button = nullptr;
    Build([&](Engine::GameObject& canvas) {
        Engine::GameObject& object = AddImage(canvas, "Add Money", {270.0f, 480.0f}, {200.0f, 100.0f});
        object.AddComponent<Engine::Button>();
        button = &object.AddComponent<StatefulButton>();
        button->type = ActionButton::ActionButtonType::AddMoney;
        auto& wallets = canvas.AddComponent<Vantor::Modules::WalletSystem::WalletsManager>();
        wallets.wallets = {&money};
        wallets.Setup(nullptr);
    });
    EXPECT_EQ(button->GetButtonName(), "Action Button -> AddMoney");
    EXPECT_EQ(button->GetWidgetName(), "Button");

    // Read after the wallet is set up, so the checks hold for any starting balance.
    const int before = money.CurrentAmount();
    button->Force(Vantor::UI::Core::Widget::WidgetState::AnimateIn);
    Tap({270.0f, 480.0f});
    RunFrames(3);
    EXPECT_EQ(money.CurrentAmount(), before + ActionButton::TestAmount);
    EXPECT_EQ(Clicks(), 1u);
    // Compared exactly: even the start of a punch would move the scale away from 1.
    EXPECT_EQ(button->GetTransform().LocalScale(), glm::vec3(1.0f)) << "no punch while animating";

    button->Force(Vantor::UI::Core::Widget::WidgetState::Active);
    Tap({270.0f, 480.0f});
    // Three frames are 0.05 s, short enough to catch the punch before the scale has settled back
    // to 1.
    RunFrames(3);
    EXPECT_EQ(money.CurrentAmount(), before + 2 * ActionButton::TestAmount);
    EXPECT_NE(button->GetTransform().LocalScale(), glm::vec3(1.0f)) << "an Active button punches";
    // Two lines for two taps: the tap taken during AnimateIn is traced like the one taken while
    // Active.
    const auto lines = trace.Lines("button");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["object"], "Add Money");
    EXPECT_EQ(lines[0]["button_type"], "AddMoney");
}

// Whether the controls ask for the click sound.
class ControlsClickTest : public ControlsTest, public ::testing::WithParamInterface<bool> {};

// Runs once with the click sound off and once with it on, with one tap on each control. Both the
// interface event and the sound played are counted, so a break between the two shows up as well.
TEST_P(ControlsClickTest, ButtonsAndSwitchesRaiseTheInterfaceClickOnlyWhenTheirClickSoundIsOn) {
    const bool clickSound = GetParam();
    Switcher* switcher = nullptr;
    Build([&](Engine::GameObject& canvas) {
        switcher = &AddSwitch(canvas);
        switcher->clickSound = clickSound;
        Engine::GameObject& object = AddImage(canvas, "Button", {270.0f, 700.0f}, {200.0f, 100.0f});
        object.AddComponent<Engine::Button>();
        object.AddComponent<ActionButton>().clickSound = clickSound;
    });
    int raised = 0;
    // The handler refers to `raised`, and the subscription is declared after it, so it is dropped
    // before the counter goes out of scope.
    const Engine::Subscription counting =
        Vantor::UI::Core::InterfaceClicks::OnClick.SubscribeScoped([&] { ++raised; });
    Tap({270.0f, 480.0f});
    Tap({270.0f, 700.0f});
    RunFrames(3);
    // Proves that both taps landed before anything is counted. Without these two checks the run
    // with the sound off could pass because the taps missed.
    ASSERT_NE(switcher->IsOn(), switcher->initValue) << "the switch took the tap";
    ASSERT_EQ(trace.Lines("button").size(), 1u) << "the button took the tap";
    // One click from the switch and one from the button make 2.
    EXPECT_EQ(raised, clickSound ? 2 : 0);
    EXPECT_EQ(Clicks(), clickSound ? 2u : 0u) << "the sound service plays every click raised";
}

INSTANTIATE_TEST_SUITE_P(ClickSound, ControlsClickTest, ::testing::Bool());

TEST_F(ControlsTest, TheSwitchSetsOnlyRealChangesUnlessForcedAndSnapsOnEnable) {
    Switcher* switcher = nullptr;
    Build([&](Engine::GameObject& canvas) { switcher = &AddSwitch(canvas); });
    // Track 200, handle 60, inset 20: the handle rests 50 from the middle.
    ASSERT_TRUE(switcher->IsOn()) << "enabling applies initValue";
    // Half the track less half the handle less the inset: 100 - 30 - 20 = 50.
    EXPECT_FLOAT_EQ(HandleX(*switcher), 50.0f);
    EXPECT_EQ(switcher->handle->Color(), switcher->onColor);

    std::vector<bool> changes;
    // Subscribed after the load, so the change made by the first enabling is not in the list.
    switcher->OnValueChanged.Subscribe([&](bool value) { changes.push_back(value); });
    EXPECT_FALSE(switcher->SetValue(true, false));
    // Moves the handle off its resting place by hand. Otherwise a refused set and one that
    // repositions the handle would both leave it at 50 and could not be told apart.
    dynamic_cast<Engine::RectTransform&>(switcher->handle->GetTransform()).SetAnchoredPosition({0.0f, 0.0f});
    EXPECT_FALSE(switcher->SetValue(true, false));
    EXPECT_FLOAT_EQ(HandleX(*switcher), 0.0f) << "a refused set leaves the handle";
    switcher->Setup(true);
    EXPECT_FLOAT_EQ(HandleX(*switcher), 50.0f) << "Setup snaps it into place";
    // Neither the refused sets nor Setup with the current value count as a change.
    EXPECT_TRUE(changes.empty());

    // initValue is read on enabling, so the new value is written while the switch is inactive and
    // takes effect when it comes back.
    switcher->GetGameObject().SetActive(false);
    switcher->initValue = false;
    switcher->GetGameObject().SetActive(true);
    EXPECT_EQ(changes, std::vector<bool>{false}) << "enabling raises the change to initValue";
    EXPECT_FLOAT_EQ(HandleX(*switcher), -50.0f);
}

TEST_F(ControlsTest, ADragFurtherThanHalfTheTrackSwitchesTowardsItsSideAndClicksOnlyOnAChange) {
    Switcher* switcher = nullptr;
    Build([&](Engine::GameObject& canvas) { switcher = &AddSwitch(canvas); });
    // Presses at `from`, moves in steps of 10 and releases exactly on `to`: 300 to 220 passes 290,
    // 280 and so on to 230 before the last move. The distance has to be a multiple of 10, give or
    // take 1; with 15 the loop would step past the target and not end.
    const auto drag = [&](float from, float to) {
        Down({from, 480.0f});
        for (float x = from; std::abs(x - to) > 1.0f; x += (to > from ? 10.0f : -10.0f)) MoveTo({x, 480.0f});
        MoveTo({to, 480.0f});
        Up({to, 480.0f});
    };
    drag(300.0f, 220.0f);
    EXPECT_TRUE(switcher->IsOn()) << "80 is less than half the track";
    EXPECT_EQ(Clicks(), 0u);
    // Moves 140, more than the 100 that is half the track, but to the right, where the switch
    // already stands.
    drag(200.0f, 340.0f);
    EXPECT_TRUE(switcher->IsOn()) << "towards the side it is on already";
    EXPECT_EQ(Clicks(), 0u);
    // The same 140 to the left is a real change, so it switches off and clicks once.
    drag(340.0f, 200.0f);
    EXPECT_FALSE(switcher->IsOn());
    EXPECT_EQ(Clicks(), 1u);
    // The handle slides after a change instead of jumping, so it gets half a second to arrive and
    // a small tolerance.
    RunFrames(30);
    EXPECT_NEAR(HandleX(*switcher), -50.0f, 0.5f);

    Tap({270.0f, 480.0f});
    EXPECT_TRUE(switcher->IsOn()) << "a click toggles";
    EXPECT_EQ(Clicks(), 2u);
    // Only real changes are traced: the long drag left gives false and the tap gives true, while
    // the first two drags leave no line.
    std::vector<bool> traced;
    for (const auto& line : trace.Lines("switch")) traced.push_back(line["value"].get<bool>());
    EXPECT_EQ(traced, (std::vector<bool>{false, true}));
}

TEST_F(ControlsTest, TheSliderStartsFullAndHidesItsPercentageAboutASecondAfterTheLastChange) {
    SimpleSlider* bar = nullptr;
    Build([&](Engine::GameObject& canvas) {
        Engine::GameObject& frame = AddImage(canvas, "Frame", {270.0f, 480.0f}, {400.0f, 40.0f});
        // The 40 of the fill is its width at zero; the remaining 360 of the frame grow with the
        // value. At 0.5 that gives 40 + 180 = 220, and at 1 the full 400.
        Engine::GameObject& fill = AddImage(frame, "Fill", {20.0f, 20.0f}, {40.0f, 40.0f});
        Engine::GameObject& badge = AddImage(canvas, "Badge", {270.0f, 540.0f}, {80.0f, 40.0f});
        // The badge starts at scale zero, the same scale it must return to once the label is
        // hidden.
        badge.GetTransform().SetLocalScale(glm::vec3(0.0f));
        auto& slider = frame.AddComponent<Engine::Slider>();
        bar = &frame.AddComponent<SimpleSlider>();
        bar->slider = &slider;
        bar->sliderContainer = &dynamic_cast<Engine::RectTransform&>(frame.GetTransform());
        bar->fillImage = fill.GetComponent<Engine::Image>();
        bar->percentLabel = badge.GetComponent<Engine::Image>();
        bar->currentValueText = &badge.AddComponent<Engine::Text>();
    });
    // Refers to `bar`, so it may only be called once Build has filled that pointer.
    const auto fillWidth = [&] {
        return dynamic_cast<Engine::RectTransform&>(bar->fillImage->GetTransform()).SizeDelta().x;
    };
    EXPECT_EQ(bar->currentValueText->GetText(), "100%");
    EXPECT_FLOAT_EQ(fillWidth(), 400.0f);
    EXPECT_TRUE(bar->PercentLabelShown());

    // Changes the engine slider and not the bar, which shows that the text and the fill follow the
    // slider's own value.
    bar->slider->SetValue(0.5f);
    EXPECT_EQ(bar->currentValueText->GetText(), "50%");
    EXPECT_FLOAT_EQ(fillWidth(), 40.0f + 360.0f * 0.5f);
    RunFrames(54);
    EXPECT_TRUE(bar->PercentLabelShown()) << "0.9 s after the last change";
    // Brings the total to 66 frames or 1.1 s, so the hiding must fall between 0.9 s and 1.1 s.
    RunFrames(12);
    EXPECT_FALSE(bar->PercentLabelShown());
    // The label counts as hidden before it has finished shrinking, so its scale is checked a
    // little later.
    RunFrames(20);
    EXPECT_EQ(bar->percentLabel->GetTransform().LocalScale(), glm::vec3(0.0f));
    // Values above 1 are clamped.
    bar->SetValue(1.7f);
    EXPECT_FLOAT_EQ(bar->Value(), 1.0f);
}

TEST_F(ControlsTest, TappingASavedEffectsSwitchMutesTheEffectsAndLogsFalse) {
    SaveValueSwitcher* switcher = nullptr;
    Build([&](Engine::GameObject& canvas) {
        switcher = &AddSwitch<SaveValueSwitcher>(canvas);
        switcher->saveValueBool = &sfx;
    });
    ASSERT_TRUE(switcher->IsOn());
    // Made after the load, so only what the calls below log is collected.
    Engine::CaptureLogSink log;
    EXPECT_FALSE(switcher->SetValue(true, false)) << "the value shown already";
    EXPECT_TRUE(log.Lines().empty());

    Tap({270.0f, 480.0f});
    EXPECT_FALSE(sfx.CurrentValue());
    EXPECT_FALSE(switcher->IsOn());
    EXPECT_TRUE(sounds->sfxAudioSource->Muted()) << "the sound service follows the setting";
    // The line is expected exactly when UseDebug() is true; comparing the two keeps the test valid
    // with debug logging on or off.
    EXPECT_EQ(log.Contains("Switch <color=white></color> to => <color=white>False</color>"),
              Vantor::Core::VantorManager::UseDebug());

    // Goes the other way round: the setting is changed directly and the switch has to pick it up
    // without a tap.
    sfx.SetValue(true);
    EXPECT_TRUE(switcher->IsOn()) << "the switch follows the setting changed elsewhere";
}

TEST_F(ControlsTest, APlayersChangeOfASavedSwitchIsCommittedAtOnceAndShowingItCommitsNothing) {
    Engine::ISaveStore& store = runtime.SaveStore();
    SaveValueSwitcher* switcher = nullptr;
    // Watches the whole scene load. The settings' own Setup calls ran in the fixture's constructor
    // and are outside the watched part.
    const auto shown = Fendra::Testing::KeysWrittenBy(store, [&] {
        Build([&](Engine::GameObject& canvas) {
            switcher = &AddSwitch<SaveValueSwitcher>(canvas);
            switcher->saveValueBool = &sfx;
        });
    });
    EXPECT_TRUE(shown.empty());

    // Exactly one key is written within the tap itself, with no later save call, although the
    // sound service reacts to the same change.
    EXPECT_EQ(Fendra::Testing::KeysWrittenBy(store,
                                             [&] {
                                                 Tap({270.0f, 480.0f});
                                             }),
              std::vector<std::string>{"SaveItemKeyBoolSfx"});
    // The fallback is true, so a false can only come from the store and not from an absent key.
    EXPECT_FALSE(store.GetBool("SaveItemKeyBoolSfx", true));
}

} // namespace
