#pragma once
// The window's input as engine events: keys, the mouse as pointer 0, each finger on a touch screen as
// pointers 1 and up, focus, and closing the window as quitting. Positions become pixels from the
// bottom-left corner. F11 and Alt+Enter switch fullscreen and are not passed on.

#include "engine/backend/BackendFwd.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"

#include <array>
#include <cstdint>
#include <vector>

union SDL_Event;

namespace Engine::Backend {

class SdlInputSource final : public IInputSource {
public:
    explicit SdlInputSource(SdlWindow& window) : _window(window) {}

    // Takes every event SDL has queued; `time` plays no part, device events are due at once.
    void Poll(double time, std::vector<InputEvent>& events) override;

private:
    void Translate(const SDL_Event& event, std::vector<InputEvent>& events);
    bool HandleWindowKey(const SDL_Event& event);
    glm::vec2 MouseToPixels(int x, int y) const;
    glm::vec2 FingerToPixels(float x, float y) const;
    int PointerForFinger(std::int64_t finger, bool claim);

    SdlWindow& _window;
    // The finger holding each pointer slot; slot 0 is the mouse's and never used here.
    std::array<std::int64_t, MaxPointers> _fingers{};
    std::array<bool, MaxPointers> _fingerDown{};
    // Keys that switched fullscreen, held back until they are released.
    std::vector<std::int32_t> _windowKeysHeld;
    bool _quitSent = false;
};

} // namespace Engine::Backend
