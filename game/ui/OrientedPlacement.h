#pragma once
// Places an element one way while the screen is held upright and another while it is wider than tall,
// so that a page laid out for a phone uses the width of a landscape screen. The element is placed when
// it wakes, when it is shown and whenever the screen turns, and left alone in between, so that
// animations of its position play undisturbed.

#include "engine/core/Component.h"

#include <glm/vec2.hpp>
#include <optional>

namespace Fendra::UI {

// Where an element sits in its parent: pinned by `anchor` at `position`, `size` big. Its pivot, the point
// it is placed by and scales about, is the anchor unless given.
struct Placement {
    constexpr Placement() = default;
    // Not an aggregate, so a placement written without its pivot is not taken for a forgotten field.
    constexpr Placement(glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                        std::optional<glm::vec2> pivot = std::nullopt)
        : anchor(anchor), position(position), size(size), pivot(pivot) {}

    glm::vec2 anchor{0.5f};
    glm::vec2 position{0.0f};
    glm::vec2 size{0.0f};
    std::optional<glm::vec2> pivot;
};

// Wider than tall; a square screen counts as upright.
bool IsLandscape(glm::vec2 screenSize);

class OrientedPlacement final : public Engine::Component {
public:
    Placement portrait;
    Placement landscape;

    void Awake() override { Place(); }
    void OnEnable() override { Place(); }
    void Update() override { Place(); }

private:
    void Place();

    std::optional<bool> _placedInLandscape;
};

} // namespace Fendra::UI
