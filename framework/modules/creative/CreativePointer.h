#pragma once
// A visible finger for screen recordings of play: a pointer picture that follows the primary pointer
// (the mouse's button or the first finger) and, when showOnlyWhenHold, fades in while it is held and
// out otherwise; and a burst marker that grows and fades at each press, taken in turn from a pool.
//
// It sits on an overlay canvas whose units are screen pixels (see ScreenPixelCanvas) and reads the
// pointer directly, touching nothing else in the game. Its fades and moves are a share of the remaining
// distance per frame, that share being the rate times the fixed time step, at most all of it. Markers
// run on real time. Without a pointer picture it logs one error and does nothing.

#include "engine/EngineFwd.h"
#include "engine/core/Component.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace Vantor::Modules::CreativeSystem {

class CreativePointer final : public Engine::Component {
public:
    static constexpr float ClickScaleDuration = 1.0f;
    static constexpr float ClickFadeDuration = 0.5f;

    bool showOnlyWhenHold = true;
    float fadeSpeed = 20.0f;
    float moveSpeed = 20.0f;
    Engine::CanvasGroup* pointer = nullptr;

    bool showClicks = true;
    std::vector<Engine::Image*> clicks;
    glm::vec4 fadeOutColor{1.0f};
    float clickMaxScale = 5.0f;

    // The pointer goes to (pointer position × axis + offset), in screen pixels.
    glm::vec2 axis{1.0f};
    glm::vec2 offset{0.0f};

    void Update() override;
    void OnDisable() override;

private:
    // At the press itself: the picture trails the pointer, and a finger lands far from where it last was.
    void ShowClick(const glm::vec3& at);

    int _clickIndex = 0;
    bool _missingPointerReported = false;
};

} // namespace Vantor::Modules::CreativeSystem
