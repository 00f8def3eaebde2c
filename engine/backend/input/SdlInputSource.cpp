/*
 * Drains SDL's event queue and translates it into engine input events. Translate drops what the
 * engine should not see, such as key repeats, mouse events made up from touches and the keys that
 * switch fullscreen, and converts positions to drawable pixels with y counted upwards. The mouse
 * is pointer 0 and fingers take slots from 1 on. State kept between polls covers fingers that are
 * down, window keys held and whether a quit was sent.
 */
#include "engine/backend/input/SdlInputSource.h"

#include "engine/backend/input/SdlKeyMap.h"
#include "engine/backend/window/SdlWindow.h"

#include <SDL.h>
#include <algorithm>
#include <glm/common.hpp>

namespace Engine::Backend {

void SdlInputSource::Poll(double, std::vector<InputEvent>& events) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Translate(event, events);
}

void SdlInputSource::Translate(const SDL_Event& event, std::vector<InputEvent>& events) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // The engine keeps held keys itself; the system's key repeat would read as new presses.
        if (event.key.repeat || HandleWindowKey(event)) return;
        const KeyCode key = KeyCodeFromSdl(event.key.keysym.sym);
        if (key == KeyCode::None) return;
        events.push_back({event.type == SDL_KEYDOWN ? InputEventType::KeyDown : InputEventType::KeyUp, key});
        return;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches arrive as fingers; the mouse events SDL makes up from them would press twice.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
        events.push_back(
            {event.type == SDL_MOUSEBUTTONDOWN ? InputEventType::PointerDown : InputEventType::PointerUp,
             KeyCode::None, 0, MouseToPixels(event.button.x, event.button.y)});
        return;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) return;
        events.push_back(
            {InputEventType::PointerMove, KeyCode::None, 0, MouseToPixels(event.motion.x, event.motion.y)});
        return;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
        const bool down = event.type == SDL_FINGERDOWN;
        const int pointer = PointerForFinger(event.tfinger.fingerId, down);
        // A finger beyond the pointers the engine tracks is ignored for all of its touch.
        if (pointer < 0) return;
        const InputEventType type = down                         ? InputEventType::PointerDown
                                    : event.type == SDL_FINGERUP ? InputEventType::PointerUp
                                                                 : InputEventType::PointerMove;
        // Freed only after the lookup, so the lifting finger still reports under its own pointer
        // number.
        if (event.type == SDL_FINGERUP) _fingerDown[static_cast<std::size_t>(pointer)] = false;
        events.push_back({type, KeyCode::None, pointer, FingerToPixels(event.tfinger.x, event.tfinger.y)});
        return;
    }
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            events.push_back({InputEventType::FocusGained});
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) events.push_back({InputEventType::FocusLost});
        // Only a close request goes on into the quit case; other window events end here.
        if (event.window.event != SDL_WINDOWEVENT_CLOSE) return;
        [[fallthrough]];
    case SDL_QUIT:
        // Closing the last window sends both a close and a quit; the game hears one.
        if (!_quitSent) events.push_back({InputEventType::Quit});
        _quitSent = true;
        return;
    // Going to the background on a phone is reported as losing focus, and coming back as gaining
    // it.
    case SDL_APP_WILLENTERBACKGROUND:
        events.push_back({InputEventType::FocusLost});
        return;
    case SDL_APP_DIDENTERFOREGROUND:
        events.push_back({InputEventType::FocusGained});
        return;
    default:
        return;
    }
}

// Returns true when the window uses the key itself. The pressed key is remembered, so its release
// is swallowed too, even if Alt was let go before Enter; otherwise the engine would get a release
// without a press.
bool SdlInputSource::HandleWindowKey(const SDL_Event& event) {
    const std::int32_t sym = event.key.keysym.sym;
    const auto held = std::find(_windowKeysHeld.begin(), _windowKeysHeld.end(), sym);
    if (event.type == SDL_KEYUP) {
        if (held == _windowKeysHeld.end()) return false;
        _windowKeysHeld.erase(held);
        return true;
    }
    const bool altEnter = (sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT);
    if (sym != SDLK_F11 && !altEnter) return false;
    _window.ToggleFullscreen();
    _windowKeysHeld.push_back(sym);
    return true;
}

glm::vec2 SdlInputSource::MouseToPixels(int x, int y) const {
    // At least 1 in each direction, so a window of zero size does not cause a division by zero.
    const glm::vec2 window = glm::max(glm::vec2(_window.Size()), glm::vec2(1.0f));
    const glm::vec2 pixels(_window.DrawableSize());
    // The centre of the pixel under the pointer, with y counted up from the bottom.
    const glm::vec2 scale = pixels / window;
    // With an 800x600 window drawn at 1600x1200 the scale is 2, so the mouse at (0, 0), the top
    // left, becomes (1, 1199).
    return {(static_cast<float>(x) + 0.5f) * scale.x, (window.y - static_cast<float>(y) - 0.5f) * scale.y};
}

glm::vec2 SdlInputSource::FingerToPixels(float x, float y) const {
    const glm::vec2 pixels(_window.DrawableSize());
    // SDL gives finger positions as fractions of the window from the top left: (0.25, 0.25) at
    // 1600x1200 becomes (400, 900).
    return {x * pixels.x, (1.0f - y) * pixels.y};
}

// Finds the slot a finger already holds or, with claim set, gives it the first free one. Returns
// -1 when all slots are taken, or when a move or release belongs to a finger that has none.
int SdlInputSource::PointerForFinger(std::int64_t finger, bool claim) {
    for (std::size_t slot = 1; slot < _fingers.size(); ++slot) {
        // Released slots keep their old finger id, so the id counts only while the slot is down.
        if (_fingerDown[slot] && _fingers[slot] == finger) return static_cast<int>(slot);
    }
    if (!claim) return -1;
    for (std::size_t slot = 1; slot < _fingers.size(); ++slot) {
        if (_fingerDown[slot]) continue;
        _fingerDown[slot] = true;
        _fingers[slot] = finger;
        return static_cast<int>(slot);
    }
    return -1;
}

} // namespace Engine::Backend
