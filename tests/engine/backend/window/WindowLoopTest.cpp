// The window's events as the game receives them, through the frame loop, and how runs end.

#include "engine/backend/loop/WindowLoop.h"

#include "engine/save/MemorySaveStore.h"
#include "tests/engine/backend/window/WindowTestSupport.h"
#include "tests/support/TempFolder.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace {

using Engine::KeyCode;
using Engine::Backend::WindowLoop;
using Engine::Backend::WindowRunSettings;
using Fendra::Testing::JournalComponent;

// Drives WindowLoop by putting hand-made SDL events in SDL's queue, running the loop with Step or
// Run, and then reading the outcome from the runtime, its input state, the journal or the files
// written. Events have to be pushed before the Step that is to see them. The window and renderer
// are static and outlive a test, so SetUp brings the window back to a known size, out of
// fullscreen and with an empty queue. The save store and the journal belong to the fixture object
// and start empty for each test.
class WindowLoopTest : public Fendra::Testing::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // A failed ASSERT in the base SetUp leaves just that function, so without this check the
        // next lines would use a null window.
        if (!window) return;
        // An earlier test may have left the shared window at another size, such as 300 by 420, or
        // in fullscreen.
        SDL_SetWindowSize(window->Handle(), WindowSize.x, WindowSize.y);
        if (window->IsFullscreen()) window->ToggleFullscreen();
        // Flushing comes last because resizing and leaving fullscreen can queue window events of
        // their own, which the test's first Step would otherwise read.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        runtime.SetSaveStore(&store);
        runtime.Scenes().AddScene("Journal", [this](Engine::Scene& scene) {
            scene.CreateGameObject("Player").AddComponent<JournalComponent>(journal, "Player");
        });
        runtime.Scenes().LoadScene(0);
    }

    // SDL copies the event into its queue, so the local may go afterwards. The call returns 1 when
    // the event was queued, 0 when a filter dropped it and a negative number on an error. The
    // ASSERT leaves Push alone, not the calling test.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    static void PushWindowEvent(SDL_WindowEventID id) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = window->Id();
        event.window.event = static_cast<Uint8>(id);
        Push(event);
    }
    // Pushed events do not change SDL's own keyboard state, so a held Alt must be given in
    // modifiers: pushing SDLK_LALT first does not add it to later events.
    static void PushKey(Uint32 type, SDL_Keycode key, Uint16 modifiers = KMOD_NONE, Uint8 repeat = 0) {
        SDL_Event event{};
        event.type = type;
        event.key.windowID = window->Id();
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.repeat = repeat;
        event.key.keysym.sym = key;
        event.key.keysym.mod = modifiers;
        Push(event);
    }
    // x and y are window coordinates counted from the top left, as SDL reports them. Passing
    // SDL_TOUCH_MOUSEID as which marks the event as one SDL made from a touch.
    static void PushMouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        event.button.windowID = window->Id();
        event.button.which = which;
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
        Push(event);
    }
    // x and y are fractions of the window from 0 to 1, counted from the top left, unlike the whole
    // units of the mouse.
    static void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        Push(event);
    }

    const Engine::InputState& InputNow() const { return runtime.GetInput(); }

    Engine::MemorySaveStore store;
    std::vector<std::string> journal;
};

TEST_F(WindowLoopTest, FocusChangesReachEveryComponentAndAResizeBecomesTheScreenSize) {
    WindowLoop loop(runtime, *window, *renderer);
    ASSERT_TRUE(loop.Step());
    EXPECT_EQ(runtime.ScreenSize(), window->DrawableSize());

    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    ASSERT_TRUE(loop.Step());
    EXPECT_FALSE(runtime.IsFocused());
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    ASSERT_TRUE(loop.Step());
    EXPECT_TRUE(runtime.IsFocused());
    // The counts cover the whole journal, so a focus change told again in a later step would fail
    // here.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Player.FocusLost"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Player.Focus"), 1);

    // Two steps are allowed for the new size to reach the runtime, so the test does not fix in
    // which of them it arrives.
    SDL_SetWindowSize(window->Handle(), 300, 420);
    ASSERT_TRUE(loop.Step());
    ASSERT_TRUE(loop.Step());
    EXPECT_EQ(runtime.ScreenSize(), glm::ivec2(300, 420));
}

TEST_F(WindowLoopTest, KeysArePressedOnceAndTheMouseAndFingersAreCountedInPixelsFromTheBottomLeft) {
    WindowLoop loop(runtime, *window, *renderer);
    ASSERT_TRUE(loop.Step());
    const glm::vec2 size(window->DrawableSize());

    PushKey(SDL_KEYDOWN, SDLK_a);
    PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20);
    // The finger ids are arbitrary. Pointer 0 is the mouse, and fingers take the pointers after it
    // in order of arrival: 77 gets pointer 1 and 78 gets pointer 2.
    PushFinger(SDL_FINGERDOWN, 77, 0.25f, 0.75f);
    PushFinger(SDL_FINGERDOWN, 78, 0.5f, 0.5f);
    ASSERT_TRUE(loop.Step());
    EXPECT_TRUE(InputNow().GetKeyDown(KeyCode::A));
    EXPECT_TRUE(InputNow().Pointer(0).pressedThisFrame);
    // The half moves the position to the middle of the pixel, and y is turned over: in a drawable
    // 320 high, a click at (10, 20) becomes (10.5, 299.5).
    EXPECT_EQ(InputNow().Pointer(0).position, glm::vec2(10.5f, size.y - 20.5f));
    EXPECT_TRUE(InputNow().Pointer(1).pressedThisFrame);
    // A finger's y is turned over as a fraction: 0.75 from the top is 0.25 from the bottom, which
    // gives (60, 80) in a drawable of 240 by 320.
    EXPECT_EQ(InputNow().Pointer(1).position, glm::vec2(0.25f * size.x, 0.25f * size.y));
    EXPECT_TRUE(InputNow().Pointer(2).held);

    // The system's key repeat, other mouse buttons and the mouse SDL makes up from touches are not new input.
    PushKey(SDL_KEYDOWN, SDLK_a, KMOD_NONE, 1);
    PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 50, 50);
    // If this release were taken for the real mouse's, pointer 0 would no longer be held below.
    PushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 60, 60, SDL_TOUCH_MOUSEID);
    PushFinger(SDL_FINGERUP, 77, 0.3f, 0.7f);
    ASSERT_TRUE(loop.Step());
    EXPECT_FALSE(InputNow().GetKeyDown(KeyCode::A));
    EXPECT_TRUE(InputNow().GetKey(KeyCode::A));
    EXPECT_TRUE(InputNow().Pointer(0).held);
    EXPECT_TRUE(InputNow().Pointer(1).releasedThisFrame);
    EXPECT_TRUE(InputNow().Pointer(2).held) << "the other finger keeps its pointer";

    // A new finger takes the free pointer.
    PushFinger(SDL_FINGERDOWN, 79, 0.1f, 0.1f);
    PushKey(SDL_KEYUP, SDLK_a);
    ASSERT_TRUE(loop.Step());
    // Pointer 1 came free when finger 77 was lifted, while 78 still has pointer 2, so finger 79
    // gets 1 and not 3.
    EXPECT_TRUE(InputNow().Pointer(1).pressedThisFrame);
    EXPECT_TRUE(InputNow().GetKeyUp(KeyCode::A));
}

TEST_F(WindowLoopTest, F11AndAltEnterSwitchFullscreenWithoutReachingTheGame) {
    WindowLoop loop(runtime, *window, *renderer);
    ASSERT_TRUE(loop.Step());
    PushKey(SDL_KEYDOWN, SDLK_F11);
    ASSERT_TRUE(loop.Step());
    EXPECT_TRUE(window->IsFullscreen());
    EXPECT_FALSE(InputNow().AnyKey());
    // The release of F11 must be kept from the game too, or it would see a key go up that never
    // went down.
    PushKey(SDL_KEYUP, SDLK_F11);
    PushKey(SDL_KEYDOWN, SDLK_LALT);
    ASSERT_TRUE(loop.Step());
    EXPECT_FALSE(InputNow().GetKeyUp(KeyCode::F11));
    PushKey(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT);
    ASSERT_TRUE(loop.Step());
    EXPECT_FALSE(window->IsFullscreen());
    EXPECT_FALSE(InputNow().GetKey(KeyCode::Return));
    EXPECT_TRUE(InputNow().GetKey(KeyCode::LeftAlt)) << "Alt alone is the game's";
    // Return is let go first, so that the press after it is a new one.
    PushKey(SDL_KEYUP, SDLK_RETURN);
    // No release of Alt was pushed, so the game still holds LeftAlt here. The press carries no Alt
    // modifier, and that is what makes it a plain Return.
    PushKey(SDL_KEYDOWN, SDLK_RETURN);
    ASSERT_TRUE(loop.Step());
    EXPECT_TRUE(InputNow().GetKeyDown(KeyCode::Return)) << "Return without Alt is the game's";
}

TEST_F(WindowLoopTest, ClosingTheWindowQuitsOnceAndSaves) {
    int commits = 0;
    // The subscription lasts as long as this local. It is declared after commits, so it ends
    // before the counter its callback refers to.
    const Engine::Subscription counting =
        store.OnCommitted.SubscribeScoped([&](const Engine::SaveCommit&) { ++commits; });
    WindowLoop loop(runtime, *window, *renderer);
    ASSERT_TRUE(loop.Step());
    // The test never asks for a save itself, so the one commit counted below comes from quitting.
    store.SetInt("Coins", 3);
    // Both requests are read in the same step, as when SDL follows the closing of the last window
    // with SDL_QUIT. Together they must give one Quit call and one commit.
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    EXPECT_FALSE(loop.Step());
    EXPECT_TRUE(runtime.QuitRequested());
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Player.Quit"), 1);
    EXPECT_EQ(commits, 1);
    EXPECT_FALSE(loop.Step()) << "a quit run stays over";
}

TEST_F(WindowLoopTest, ARunEndsAfterItsFramesOrWhenItsScreenshotIsTaken) {
    WindowRunSettings frames;
    frames.frames = 3;
    WindowLoop counted(runtime, *window, *renderer, frames);
    // Run comes back by itself once the third frame is done.
    counted.Run();
    EXPECT_EQ(counted.Stats().frames, 3);
    EXPECT_TRUE(runtime.QuitRequested()) << "the end of a run is the player leaving";
    EXPECT_THAT(counted.StatsLine(), ::testing::HasSubstr("3 frames"));
}

TEST_F(WindowLoopTest, TheScreenshotIsTheFrameAtItsTimeOrTheLastOneAndAFailureIsNamed) {
    Fendra::Testing::TempFolder folder;
    WindowRunSettings timed;
    timed.screenshotFile = folder / "at.png";
    // Time 0 is already reached in the first frame, so one Step both takes the picture and ends
    // the run.
    timed.screenshotAt = 0.0;
    WindowLoop first(runtime, *window, *renderer, timed);
    EXPECT_FALSE(first.Step()) << "taking the screenshot ends the run";
    EXPECT_TRUE(first.ScreenshotTaken());
    EXPECT_FALSE(first.ScreenshotError());
    EXPECT_TRUE(std::filesystem::exists(folder / "at.png"));

    // With no time set, the picture is of the last frame, here the second of two. The second loop
    // starts a run of its own on the same runtime, although the first loop has ended.
    WindowRunSettings last;
    last.frames = 2;
    // The folder "missing" is never made, so writing the file fails. The screenshot still counts
    // as taken, which lets the run end, and the error carries the file's name.
    last.screenshotFile = folder / "missing" / "last.png";
    WindowLoop second(runtime, *window, *renderer, last);
    EXPECT_TRUE(second.Step());
    EXPECT_FALSE(second.ScreenshotTaken());
    EXPECT_FALSE(second.Step());
    EXPECT_TRUE(second.ScreenshotTaken());
    ASSERT_TRUE(second.ScreenshotError());
    EXPECT_THAT(*second.ScreenshotError(), ::testing::HasSubstr("last.png"));
}

TEST_F(WindowLoopTest, ScreenshotsAskedForDuringARunAreSavedAfterTheirFrameAndTheRunGoesOn) {
    Fendra::Testing::TempFolder folder;
    WindowLoop loop(runtime, *window, *renderer);
    loop.RequestScreenshot(folder / "one.png");
    // Both requests wait for the same Step. The second fails for want of its folder, and that
    // neither undoes the first nor ends the run.
    loop.RequestScreenshot(folder / "none" / "two.png");
    EXPECT_TRUE(loop.Step()) << "asked-for screenshots do not end the run";
    EXPECT_TRUE(std::filesystem::exists(folder / "one.png"));
    ASSERT_TRUE(loop.ScreenshotError());
    EXPECT_THAT(*loop.ScreenshotError(), ::testing::HasSubstr("two.png"));
    EXPECT_FALSE(loop.ScreenshotTaken()) << "the run's own screenshot is another matter";

    // With the file removed, a request carried out a second time would show by bringing it back.
    std::filesystem::remove(folder / "one.png");
    EXPECT_TRUE(loop.Step());
    EXPECT_FALSE(std::filesystem::exists(folder / "one.png")) << "each is taken once";
}

} // namespace
