#pragma once
// DamageNumbers: numbers that pop up where a hit lands, rise and fade out over a second. They live
// in the world and are drawn as screen text where the camera sees them, over the 3D scene and under
// the interface. They age with the scaled game time.

#include "engine/EngineFwd.h"
#include "engine/core/Component.h"
#include "engine/ui/CanvasDrawList.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <span>
#include <string>
#include <vector>

namespace Engine {

struct FloatingNumber {
    static constexpr float Lifetime = 1.0f;
    // How far it rises over its life, in world units: at a fighting distance it stays on screen, above
    // the hit.
    static constexpr float RiseHeight = 0.45f;

    glm::vec3 origin{0.0f};
    std::string text;
    glm::vec4 color{1.0f};
    float age = 0.0f;

    float Progress() const;
    // Rises fast, then settles.
    glm::vec3 Position() const;
    // Fully opaque for the first 60% of its life, then fades to nothing.
    float Opacity() const;
    // Pops in almost twice as large and shrinks to its size in the first 0.15 s.
    float Scale() const;
};

class DamageNumbers final : public Component {
public:
    static constexpr glm::vec4 DefaultColor{1.0f, 0.92f, 0.35f, 1.0f};

    void Spawn(const glm::vec3& worldPosition, int number, const glm::vec4& color = DefaultColor);
    void Update() override;
    // Ages every number by `deltaTime` seconds and drops those whose life is over.
    void Advance(float deltaTime);

    std::span<const FloatingNumber> Numbers() const { return _numbers; }

    // The height of the text as a share of the screen's height, so it reads the same on every screen.
    float TextHeight() const { return _textHeight; }
    void SetTextHeight(float shareOfScreen) { _textHeight = shareOfScreen; }
    // A dark outline around each number, as thick as this share of its size, so that it reads over
    // anything; 0, the default, for none.
    float OutlineWidth() const { return _outlineWidth; }
    void SetOutlineWidth(float shareOfSize) { _outlineWidth = shareOfSize; }

    // A text item for each number in front of the camera, after a drop shadow and, with an outline,
    // eight dark copies of it around its place. The items view this component's strings: draw them
    // before the next Spawn or Advance.
    void AppendDrawItems(const Camera& camera, glm::ivec2 screenSize,
                         std::vector<CanvasDrawItem>& items) const;

private:
    std::vector<FloatingNumber> _numbers;
    float _textHeight = 0.045f;
    float _outlineWidth = 0.0f;
};

} // namespace Engine
