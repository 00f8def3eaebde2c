/*
 * Creates the basic interface pieces that the pages are put together from. Element and Stretched
 * make the two kinds of placed object, Label and Picture add a graphic to one, and Caption and
 * PlainButton combine these steps. Settings made by the lower helpers are defaults: a caller
 * changes them on the returned reference.
 */
#include "game/scenes/InterfaceBuilders.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <utility>

namespace Fendra::Scenes {

Engine::GameObject& Element(Engine::GameObject& parent, std::string name, glm::vec2 anchor,
                            glm::vec2 position, glm::vec2 size) {
    Engine::GameObject& object = parent.CreateChild(std::move(name));
    auto& rect = object.UseTransform<Engine::RectTransform>();
    rect.SetAnchors(anchor, anchor);
    // With the pivot equal to the anchor, the position is the gap between matching points of child
    // and parent. Anchor {1, 1} with position {-40, -45} leaves 40 free at the right edge and 45
    // at the top.
    rect.SetPivot(anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return object;
}

// Takes the object's present placement as the upright one, so call it once that is final. Only the
// lower anchor is saved, which is enough for an Element, whose two anchors are equal.
void InLandscape(Engine::GameObject& object, const UI::Placement& landscape) {
    const auto& rect = object.UseTransform<Engine::RectTransform>();
    auto& placement = object.AddComponent<UI::OrientedPlacement>();
    placement.portrait = {rect.AnchorMin(), rect.AnchoredPosition(), rect.SizeDelta(), rect.Pivot()};
    placement.landscape = landscape;
}

Engine::GameObject& Stretched(Engine::GameObject& parent, std::string name) {
    Engine::GameObject& object = parent.CreateChild(std::move(name));
    auto& rect = object.UseTransform<Engine::RectTransform>();
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // With the anchors on opposite corners, the size delta is the difference from the parent's
    // size, so zero means an exact fit.
    rect.SetSizeDelta({0.0f, 0.0f});
    return object;
}

Engine::Text& Label(Engine::GameObject& object, float fontSize, glm::vec2 alignment) {
    auto& text = object.AddComponent<Engine::Text>();
    text.SetFontSize(fontSize);
    // Size picks the face: 96 gets the display face, 64 keeps the text face unless InDisplayFace
    // is called afterwards.
    if (fontSize >= FontSize::Heading) text.SetFace(Engine::FontFace::Display);
    text.SetAlignment(alignment);
    text.SetColor(Palette::Ink);
    text.SetRaycastTarget(false);
    return text;
}

Engine::Text& InDisplayFace(Engine::Text& text) {
    text.SetFace(Engine::FontFace::Display);
    return text;
}

Engine::Text& Caption(Engine::GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
                      glm::vec2 size, float fontSize, const std::string& text) {
    Engine::Text& label =
        Label(Element(parent, std::move(name), anchor, position, size), fontSize, {0.5f, 0.5f});
    label.SetText(text);
    return label;
}

Engine::Image& Picture(Engine::GameObject& object, const std::string& sprite, const glm::vec4& color) {
    auto& image = object.AddComponent<Engine::Image>();
    image.SetSprite({sprite});
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

Engine::Button& PlainButton(Engine::GameObject& parent, std::string name, glm::vec2 anchor,
                            glm::vec2 position, glm::vec2 size, const std::string& caption,
                            const glm::vec4& color, float fontSize) {
    Engine::GameObject& object = Element(parent, std::move(name), anchor, position, size);
    Engine::Image& face = Picture(object, "Rounded", color);
    // Picture has just turned this off, and without it the button would have no area to touch.
    face.SetRaycastTarget(true);
    auto& button = object.AddComponent<Engine::Button>();
    button.SetTargetGraphic(&face);
    // An empty caption makes no label object, which leaves the face free for an icon, as on the
    // pause button.
    if (!caption.empty()) {
        // Stretched with the button, so that it fits a button placed anew on a turned screen.
        Engine::GameObject& label = Stretched(object, "Caption");
        // Keeps the caption 24 smaller than the button both ways: a 580 by 150 button gets a 556
        // by 126 caption.
        label.UseTransform<Engine::RectTransform>().SetSizeDelta(glm::vec2(-24.0f));
        Engine::Text& text = Label(label, fontSize, {0.5f, 0.5f});
        text.SetText(caption);
        text.SetColor(Palette::White);
    }
    return button;
}

} // namespace Fendra::Scenes
