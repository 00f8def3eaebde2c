// Finger downs and taps, from pointer input played through the runtime's frames over a small interface.

#include "engine/touch/TouchInput.h"

#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "tests/engine/ui/InterfaceFixture.h"

#include <cstdint>
#include <gmock/gmock.h>
#include <optional>
#include <ostream>
#include <vector>

namespace Engine {

// In the namespace of FingerTap, where GoogleTest looks for it.
void PrintTo(const FingerTap& tap, std::ostream* out) {
    *out << "{pointer " << tap.pointerId << " at (" << tap.position.x << ", " << tap.position.y << ")"
         << (tap.isOverGui ? ", over the interface" : "") << (tap.startedOverGui ? ", started over it" : "")
         << "}";
}

} // namespace Engine

namespace {

using Engine::FingerTap;
using Engine::InputEventType;
using Engine::TouchInput;
using ::testing::ElementsAre;
using ::testing::FieldsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// The button covers 50..150 on both axes; the canvas's units are the screen's pixels.
constexpr glm::vec2 OnButton{100.0f, 100.0f};
// Well clear of the button, which ends at 150, so neither a press here nor the 40 px drags below
// touch the interface.
constexpr glm::vec2 OnGame{300.0f, 500.0f};

// Loads a scene with one touch service and one button, and collects in arrival order what the
// service reports. Input goes in through the fixture's pointer helpers, and the tests then compare
// the two lists.
class TouchInputTest : public Fendra::Testing::InterfaceFixture {
protected:
    void SetUp() override {
        LoadScene("Touch", [this](Engine::Scene& scene) {
            touch = &scene.CreateGameObject("Services").AddComponent<TouchInput>();
            AddImage(AddCanvas(scene).GetGameObject(), "button", {100, 100}, {100, 100});
        });
        // Subscribing has to wait until LoadScene has run its callback, which is what sets touch.
        _taps = touch->OnFingerTap.SubscribeScoped([this](const FingerTap& tap) { taps.push_back(tap); });
        _downs = touch->OnFingerDown.SubscribeScoped(
            [this](const Engine::FingerDown& down) { downs.push_back(down); });
    }

    // Owned by the scene, not by the fixture: it dangles once its game object is destroyed.
    TouchInput* touch = nullptr;
    std::vector<FingerTap> taps;
    std::vector<Engine::FingerDown> downs;

private:
    // Declared after the lists so that they are destroyed before them, as their callbacks push
    // into those lists.
    Engine::Subscription _taps;
    Engine::Subscription _downs;
};

// One press of a single finger and what should come of it. The defaults describe a quick tap on
// the game, so a row spells out only where it differs.
struct PressCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    glm::vec2 down;
    // Played one after another between going down and the still frames.
    std::vector<glm::vec2> moves;
    glm::vec2 up;
    // Frames between going down and lifting with no input at all.
    int stillFrames = 0;
    // Whether it taps, and if so whether over the interface where it lifts and where it went down.
    bool taps = true;
    bool isOverGui = false;
    bool startedOverGui = false;
};

// The rows sit on both sides of two limits. At 60 frames a second, 24 still frames are 0.4 s and
// still tap, while 36 are 0.6 s and do not. Moving from 140 to 165 is 25 px and within the 30 px
// allowed at this screen size, while 40 px is not. DraggedAwayAndBack lifts exactly where it
// began, so the farthest point reached must count, not the distance between the two ends.
const PressCase PressCases[] = {
    {"OnTheGame", OnGame, {}, OnGame},
    {"OnAButton", OnButton, {}, OnButton, 0, true, true, true},
    {"FromAButtonOffIt", {140, 100}, {{160, 100}}, {165, 100}, 0, true, false, true},
    {"OntoAButton", {165, 100}, {}, {140, 100}, 0, true, true, false},
    {"WobblingWithinReach", OnGame, {{320, 510}}, {310, 505}},
    {"HeldForAWhile", OnGame, {}, OnGame, 24},
    {"HeldTooLong", OnGame, {}, OnGame, 36, false},
    {"DraggedAway", OnGame, {{340, 500}}, {340, 500}, 0, false},
    {"DraggedAwayAndBack", OnGame, {{340, 500}, {300, 500}}, OnGame, 0, false},
    {"LongPressOnAButton", OnButton, {}, OnButton, 36, false, true, true},
};

void PrintTo(const PressCase& press, std::ostream* out) { *out << press.name; }

class TouchPressTest : public TouchInputTest, public ::testing::WithParamInterface<PressCase> {};

// Going down is reported at once for every row, even for those that never become a tap, so the
// down is checked before the expected outcome splits the test.
TEST_P(TouchPressTest, TapsOnlyWhenShortAndStillWithWhereItWentDownAndLifted) {
    const PressCase& press = GetParam();
    Down(press.down);
    // Asserted rather than expected, because the next lines index the list.
    ASSERT_THAT(downs, SizeIs(1));
    EXPECT_EQ(downs[0].position, press.down);
    EXPECT_EQ(downs[0].isOverGui, press.startedOverGui);
    for (glm::vec2 move : press.moves) MoveTo(move);
    RunFrames(press.stillFrames);
    EXPECT_THAT(taps, IsEmpty()) << "nothing taps before the finger lifts";
    Up(press.up);

    if (!press.taps) {
        EXPECT_THAT(taps, IsEmpty());
        return;
    }
    // FieldsAre unpacks the struct by position: pointer, place, over the interface at the lift,
    // over it at the start. Reordering or adding fields in FingerTap breaks these matchers.
    EXPECT_THAT(taps, ElementsAre(FieldsAre(0, press.up, press.isOverGui, press.startedOverGui)));
}

INSTANTIATE_TEST_SUITE_P(Presses, TouchPressTest, ::testing::ValuesIn(PressCases),
                         [](const auto& info) { return info.param.name; });

// Three fingers go down in one frame. Finger 2 then travels 100 px and loses its tap, while 1 and
// 0 stay still. Taps are listed by when each finger lifts, so 1 comes before 0.
TEST_F(TouchInputTest, FingersAreFollowedEachOnItsOwn) {
    Step({Pointer(InputEventType::PointerDown, OnGame, 0), Pointer(InputEventType::PointerDown, OnButton, 1),
          Pointer(InputEventType::PointerDown, {400, 800}, 2)});
    MoveTo({400, 700}, 2);
    Up(OnButton, 1);
    Step({Pointer(InputEventType::PointerUp, OnGame, 0), Pointer(InputEventType::PointerUp, {400, 700}, 2)});

    EXPECT_THAT(downs, SizeIs(3));
    EXPECT_THAT(taps, ElementsAre(FieldsAre(1, OnButton, true, true), FieldsAre(0, OnGame, false, false)))
        << "the finger that dragged does not tap, and does not spoil the others' taps";
}

// Both ends of the press arrive before any frame can pass between them, so each must be tested
// against the interface at its own position. The second press goes from 140, on the button, to
// 160, just off it.
TEST_F(TouchInputTest, APressAndItsLiftInOneFrameTapWithWhatLayUnderEach) {
    Step({Pointer(InputEventType::PointerDown, OnButton), Pointer(InputEventType::PointerUp, OnButton)});
    Step({Pointer(InputEventType::PointerDown, {140, 100}), Pointer(InputEventType::PointerUp, {160, 100})});
    EXPECT_THAT(taps, ElementsAre(FieldsAre(0, OnButton, true, true),
                                  FieldsAre(0, glm::vec2(160, 100), false, true)));
}

// The same pointer lifts and goes down again within one frame. The events must be handled in
// order, or the new press would overwrite the start of the old one and its tap would be lost.
TEST_F(TouchInputTest, APressThatLiftsAsTheNextBeginsStillTaps) {
    Down(OnGame);
    Step({Pointer(InputEventType::PointerUp, OnGame), Pointer(InputEventType::PointerDown, OnButton)});
    Up(OnButton);
    EXPECT_THAT(taps, ElementsAre(FieldsAre(0, OnGame, false, false), FieldsAre(0, OnButton, true, true)));
}

TEST_F(TouchInputTest, TheTimeLimitIsRealTimeAndTheTravelGrowsWithTheScreen) {
    // At four times the speed, a limit counted in game time would see 1.6 s and refuse this tap,
    // as the 0.6 s rows above are refused.
    Engine::Time::SetTimeScale(4.0f);
    Down(OnGame);
    RunFrames(24);
    Up(OnGame);
    EXPECT_THAT(taps, SizeIs(1)) << "0.4 s held, though 1.6 s passed in the game";
    Engine::Time::SetTimeScale(1.0f);

    // The travel limit follows the screen's height: 30 px becomes 60 px here. The 45 px press
    // would have failed on the smaller screen, and the 65 px one fails even on this one.
    runtime.SetScreenSize({1080, 1920});
    Down({800, 1500});
    Up({845, 1500});
    EXPECT_THAT(taps, SizeIs(2)) << "45 px on a screen twice as high is within its 60 px";
    Down({800, 1500});
    Up({865, 1500});
    EXPECT_THAT(taps, SizeIs(2));
}

TEST_F(TouchInputTest, OnlyPressesFollowedFromTheirStartCanTap) {
    MoveTo({200, 200});
    MoveTo({210, 200});
    EXPECT_THAT(downs, IsEmpty()) << "a hovering mouse touches nothing";

    Down(OnGame);
    // Disabling drops the press in progress. The later lift then has no start to be measured from
    // and is ignored, although it is short and still.
    touch->SetEnabled(false);
    RunFrames(1);
    touch->SetEnabled(true);
    Up(OnGame);
    EXPECT_THAT(taps, IsEmpty()) << "the press began before the service came back";
}

// Game code as the service expects it: subscribed while enabled, reading what it heard in Update.
class TapReader : public Engine::Component {
public:
    // Needs a living service, since Instance() is null when there is none.
    void OnEnable() override {
        _subscription = TouchInput::Instance()->OnFingerTap.SubscribeScoped(
            [this](const FingerTap&) { heardInFrame = Engine::Time::FrameCount(); });
    }
    void OnDisable() override { _subscription.Release(); }
    void Update() override {
        // Overwritten by each later Update, so it equals heardInFrame only if the tap arrived
        // before Update in that frame and no frame has run since.
        if (heardInFrame) readInFrame = Engine::Time::FrameCount();
    }

    std::optional<std::uint64_t> heardInFrame;
    std::optional<std::uint64_t> readInFrame;

private:
    Engine::Subscription _subscription;
};

// Proves the order within a frame: the service raises its taps before other components update, so
// game code can act on a tap without a frame's delay.
TEST_F(TouchInputTest, GameUpdatesKnowOfATapInTheFrameItHappens) {
    auto& reader = touch->GetGameObject().AddComponent<TapReader>();
    RunFrames(1);
    Tap(OnGame);
    ASSERT_TRUE(reader.heardInFrame);
    EXPECT_EQ(reader.heardInFrame, Engine::Time::FrameCount());
    EXPECT_EQ(reader.readInFrame, reader.heardInFrame);

    reader.heardInFrame.reset();
    reader.SetEnabled(false);
    Tap(OnGame);
    EXPECT_FALSE(reader.heardInFrame) << "released on disable";
}

TEST_F(TouchInputTest, OneServiceServesARuntime) {
    // Must exist before the second service is added, as the warning is logged while that happens.
    Engine::CaptureLogSink log;
    auto& second =
        runtime.Scenes().ActiveScene()->CreateGameObject("More Services").AddComponent<TouchInput>();
    EXPECT_EQ(TouchInput::Instance(), touch);
    EXPECT_FALSE(second.Enabled());
    EXPECT_TRUE(log.Contains(
        "A second TouchInput on 'More Services' is disabled: the one on 'Services' already serves"));
    Tap(OnGame);
    EXPECT_THAT(taps, SizeIs(1));

    // The disabled second service does not take over: after the first is gone there is no instance
    // at all. From here on touch must not be used.
    Engine::Destroy(touch->GetGameObject());
    RunFrames(1);
    EXPECT_EQ(TouchInput::Instance(), nullptr);
}

} // namespace
