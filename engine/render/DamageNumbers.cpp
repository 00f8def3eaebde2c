/*
 * Keeps a list of short-lived world-space texts and turns them into layered canvas text. Spawn
 * appends an entry at age zero; Update passes the frame time to Advance, which ages the entries
 * and erases the finished ones. AppendDrawItems only reads: position, opacity and size all follow
 * from an entry's age, so drawing twice without an Advance between gives the same picture.
 */
#include "engine/render/DamageNumbers.h"

#include "engine/render/Camera.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace Engine {
namespace {

constexpr float PopTime = 0.15f;
constexpr float PopScale = 1.8f;
constexpr float FadeFrom = 0.6f;
constexpr glm::vec4 ShadowColor{0.1f, 0.05f, 0.05f, 0.7f};
constexpr glm::vec4 OutlineColor{0.12f, 0.04f, 0.06f, 1.0f};
constexpr int OutlineSteps = 8;

} // namespace

float FloatingNumber::Progress() const { return std::clamp(age / Lifetime, 0.0f, 1.0f); }

// The rise eases out with the square of the remaining life: at half life, 1 - 0.5 * 0.5 = 0.75 of
// RiseHeight is already covered.
glm::vec3 FloatingNumber::Position() const {
    const float remaining = 1.0f - Progress();
    return origin + glm::vec3(0.0f, RiseHeight * (1.0f - remaining * remaining), 0.0f);
}

// The ratio stays above 1 until FadeFrom and is clamped; at progress 0.8 it is 0.2 / 0.4 = 0.5.
float FloatingNumber::Opacity() const {
    return std::clamp((1.0f - Progress()) / (1.0f - FadeFrom), 0.0f, 1.0f);
}

// Falls linearly from PopScale to 1: at age 0.075 half the pop is left, giving 1 + 0.8 * 0.5 =
// 1.4.
float FloatingNumber::Scale() const {
    const float pop = std::max(0.0f, 1.0f - age / PopTime);
    return 1.0f + (PopScale - 1.0f) * pop;
}

void DamageNumbers::Spawn(const glm::vec3& worldPosition, int number, const glm::vec4& color) {
    _numbers.push_back({worldPosition, std::to_string(number), color, 0.0f});
}

void DamageNumbers::Update() { Advance(Time::DeltaTime()); }

void DamageNumbers::Advance(float deltaTime) {
    // A negative step counts as zero, so a number never grows younger.
    for (FloatingNumber& number : _numbers) number.age += std::max(deltaTime, 0.0f);
    // Frame times summed in floats fall a hair short of a whole second; that is not a frame more.
    constexpr float Rounding = 1e-4f;
    std::erase_if(_numbers, [](const FloatingNumber& number) {
        return number.age >= FloatingNumber::Lifetime - Rounding;
    });
}

void DamageNumbers::AppendDrawItems(const Camera& camera, glm::ivec2 screenSize,
                                    std::vector<CanvasDrawItem>& items) const {
    const float baseSize = _textHeight * static_cast<float>(screenSize.y);
    for (const FloatingNumber& number : _numbers) {
        const glm::vec3 screen = camera.WorldToScreenPoint(number.Position(), screenSize);
        // Points at or before the near plane have no usable place on the screen.
        if (screen.z <= camera.NearClip()) continue;
        CanvasDrawItem item;
        item.kind = CanvasDrawItem::Kind::Text;
        item.face = FontFace::Display;
        item.text = number.text;
        item.fontSize = baseSize * number.Scale();
        // The offset is 6% of the font size but at least 1, which takes over below a size of about
        // 16.7.
        const glm::vec2 shadowOffset = glm::vec2(1.0f, -1.0f) * std::max(1.0f, item.fontSize * 0.06f);
        // An empty rectangle at the point, with centred alignment, centres the text on it.
        item.min = item.max = item.pivot = glm::vec2(screen) + shadowOffset;
        item.color = ShadowColor * glm::vec4(1.0f, 1.0f, 1.0f, number.Opacity() * number.color.a);
        items.push_back(item);
        if (_outlineWidth > 0.0f) {
            // Taken from the popped size, so the outline thickens and shrinks with the text.
            const float width = _outlineWidth * item.fontSize;
            item.color = OutlineColor * glm::vec4(1.0f, 1.0f, 1.0f, number.Opacity() * number.color.a);
            for (int step = 0; step < OutlineSteps; ++step) {
                const float angle = glm::two_pi<float>() * static_cast<float>(step) / OutlineSteps;
                item.min = item.max = item.pivot =
                    glm::vec2(screen) + width * glm::vec2(std::cos(angle), std::sin(angle));
                items.push_back(item);
            }
        }
        // The same item is reused for each layer; the number itself goes last, to lie over its
        // shadow and outline.
        item.min = item.max = item.pivot = glm::vec2(screen);
        item.color = number.color * glm::vec4(1.0f, 1.0f, 1.0f, number.Opacity());
        items.push_back(item);
    }
}

} // namespace Engine
