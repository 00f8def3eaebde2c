#pragma once
// A line of text in the element's rectangle.

#include "engine/ui/Graphic.h"

#include <glm/vec2.hpp>
#include <string>
#include <utility>

namespace Engine {

class Text final : public Graphic {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    // The text face unless set: titles, banners and big numbers take the display face.
    FontFace Face() const { return _face; }
    void SetFace(FontFace face) { _face = face; }
    // The height of a line, in canvas units.
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    // Where the text sits in the rectangle: 0 left or bottom, 0.5 centred, 1 right or top.
    glm::vec2 Alignment() const { return _alignment; }
    void SetAlignment(glm::vec2 alignment) { _alignment = alignment; }

    bool Describe(CanvasDrawItem& item, float pixelsPerUnit) const override;

private:
    std::string _text;
    FontFace _face = FontFace::Text;
    float _fontSize = 36.0f;
    glm::vec2 _alignment{0.5f};
};

} // namespace Engine
