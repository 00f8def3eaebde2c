#include "game/scenes/InterfaceBuilders.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <utility>

namespace Fendra::Scenes {

Engine::GameObject& Element(Engine::GameObject& parent, std::string name, glm::vec2 anchor,
                            glm::vec2 position, glm::vec2 size) {
    Engine::GameObject& object = parent.CreateChild(std::move(name));
    auto& rect = object.UseTransform<Engine::RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return object;
}

Engine::Text& Label(Engine::GameObject& object, float fontSize, glm::vec2 alignment) {
    auto& text = object.AddComponent<Engine::Text>();
    text.SetFontSize(fontSize);
    text.SetAlignment(alignment);
    text.SetColor(Palette::Ink);
    return text;
}

Engine::Image& Picture(Engine::GameObject& object, const std::string& sprite, const glm::vec4& color) {
    auto& image = object.AddComponent<Engine::Image>();
    image.SetSprite({sprite});
    image.SetColor(color);
    return image;
}

} // namespace Fendra::Scenes
