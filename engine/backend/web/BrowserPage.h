#pragma once
// The page the game runs in. It tells when the page is hidden or shown again (another tab, the phone's
// home screen, the screen turned off) and when it is being left; while hidden, the page's sound is
// held. Browsers keep sound locked until the player first touches, clicks or presses a key: the first
// such gesture starts it.

#include <functional>

namespace Engine::Backend {

class BrowserPage {
public:
    // Called with false when the page is hidden, true when it is shown again.
    std::function<void(bool visible)> onVisibilityChanged;
    // Called when the page is being left or put away for good (its last chance to store anything).
    std::function<void()> onLeaving;

    BrowserPage();
    ~BrowserPage();
    BrowserPage(const BrowserPage&) = delete;
    BrowserPage& operator=(const BrowserPage&) = delete;

    // From the page's script.
    void OnVisibilityChanged(bool visible);
    void OnLeaving();
};

} // namespace Engine::Backend
