/*
 * Feeds hand-made events to an InputState one frame at a time and reads back what it reports. Each
 * BeginFrame call stands for one frame: it carries held keys and pointers over from the call
 * before, while the down and up edges describe only the newest frame. The order of the calls
 * therefore matters, and the expectations speak of the latest one.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

namespace {

using Engine::InputEvent;
using Engine::InputEventType;
using Engine::KeyCode;

InputEvent Key(InputEventType type, KeyCode key) { return {type, key, 0, {}}; }
InputEvent Pointer(InputEventType type, int id, float x, float y) {
    return {type, KeyCode::None, id, {x, y}};
}

TEST(InputStateTest, KeyEdgesLastOneFrameAndHeldKeysStayHeld) {
    Engine::InputState input;
    input.BeginFrame({Key(InputEventType::KeyDown, KeyCode::LeftShift)});
    EXPECT_TRUE(input.GetKeyDown(KeyCode::LeftShift));
    EXPECT_TRUE(input.GetKey(KeyCode::LeftShift));

    // LeftShift has no event in this frame, so its down edge must fade while the key itself stays
    // held.
    input.BeginFrame({Key(InputEventType::KeyDown, KeyCode::UpArrow)});
    EXPECT_FALSE(input.GetKeyDown(KeyCode::LeftShift));
    EXPECT_TRUE(input.GetKey(KeyCode::LeftShift));
    EXPECT_TRUE(input.GetKeyDown(KeyCode::UpArrow));

    input.BeginFrame(
        {Key(InputEventType::KeyUp, KeyCode::UpArrow), Key(InputEventType::KeyUp, KeyCode::Space)});
    EXPECT_TRUE(input.GetKeyUp(KeyCode::UpArrow));
    EXPECT_FALSE(input.GetKeyUp(KeyCode::Space)) << "a key that was never down does not go up";
    EXPECT_FALSE(input.GetKey(KeyCode::UpArrow));
}

TEST(InputStateTest, LosingFocusReleasesEveryHeldKey) {
    Engine::InputState input;
    input.BeginFrame({Key(InputEventType::KeyDown, KeyCode::LeftShift)});
    // No KeyUp arrives for LeftShift; the focus event alone must let it go and still show the up
    // edge.
    input.BeginFrame({{InputEventType::FocusLost, KeyCode::None, 0, {}}});
    EXPECT_FALSE(input.AnyKey());
    EXPECT_TRUE(input.GetKeyUp(KeyCode::LeftShift));
}

TEST(InputStateTest, PointersTrackPressPositionPerFingerAndIgnoreUnknownIds) {
    Engine::InputState input;
    input.BeginFrame({Pointer(InputEventType::PointerDown, 0, 10, 20),
                      Pointer(InputEventType::PointerDown, 1, 300, 40),
                      Pointer(InputEventType::PointerDown, 99, 1, 1)});
    EXPECT_EQ(input.PointerCount(), 2);
    // Finger 0 moves from 10,20 to 15,25, so its position changes while pressPosition keeps the
    // place of the press.
    input.BeginFrame(
        {Pointer(InputEventType::PointerMove, 0, 15, 25), Pointer(InputEventType::PointerUp, 1, 310, 45)});
    const auto& first = input.Pointer(0);
    EXPECT_TRUE(first.held);
    EXPECT_FALSE(first.pressedThisFrame);
    EXPECT_EQ(first.position, glm::vec2(15, 25));
    EXPECT_EQ(first.pressPosition, glm::vec2(10, 20));
    EXPECT_TRUE(input.Pointer(1).releasedThisFrame);
    EXPECT_EQ(input.PointerCount(), 1);
    // The mouse position follows pointer 0.
    EXPECT_EQ(input.MousePosition(), glm::vec2(15, 25));
    EXPECT_FALSE(input.Pointer(99).held);
}

} // namespace
