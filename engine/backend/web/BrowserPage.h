#pragma once
// The page the game runs in. It tells when the page is hidden or shown again (another tab, the phone's
// home screen, the screen turned off), when it is being left and when a lost WebGL context is given
// back; while hidden, the page's sound is held. Browsers keep sound locked until the player first
// touches, clicks or presses a key, and warn of every audio context made before: the first such
// gesture is told, for the sound to be opened then, and later ones start any sound the browser has
// stopped. It also shows the player what the page around the game is told to: a notice, or an error
// that stops the game.

#include <functional>
#include <string>

namespace Engine::Backend {

class BrowserPage {
public:
    // Called with false when the page is hidden, true when it is shown again.
    std::function<void(bool visible)> onVisibilityChanged;
    // Called when the page is being left or put away for good (its last chance to store anything).
    std::function<void()> onLeaving;
    // Called when the canvas has a WebGL context again after losing it; everything made in the lost
    // one is gone.
    std::function<void()> onContextRestored;
    // Called once, inside the player's first gesture, the moment sound may start.
    std::function<void()> onFirstGesture;

    BrowserPage();
    ~BrowserPage();
    BrowserPage(const BrowserPage&) = delete;
    BrowserPage& operator=(const BrowserPage&) = delete;

    // The game has drawn its first frame: the loading screen goes.
    static void ShowGame();
    // A few seconds of `text` over the game.
    static void ShowNotice(const std::string& text);
    // `text` in place of the game, for good.
    static void ShowFatalError(const std::string& text);

    // From the page's script.
    void OnVisibilityChanged(bool visible);
    void OnLeaving();
    void OnContextRestored();
    void OnFirstGesture();
};

} // namespace Engine::Backend
