#pragma once
// Draws the interface's draw list over the scene in one batch: rectangles, the built-in "Circle" and
// "Rounded" shapes cut out by distance in the fragment shader (smooth edges at any size), filled in
// part horizontally, vertically or around, rotated about their pivots, blended by their alpha; and
// text from the font atlas.

#include "platform/backend/render/GlObject.h"
#include "platform/backend/render/ShaderProgram.h"
#include "platform/backend/render/TextAtlas.h"
#include "platform/ui/CanvasDrawList.h"

#include <cstdint>
#include <glm/vec4.hpp>
#include <set>
#include <string>
#include <vector>

namespace Engine::Backend {

class CanvasPass {
public:
    // Without an atlas, text is not drawn.
    explicit CanvasPass(const TextAtlas* atlas);

    void Draw(const std::vector<CanvasDrawItem>& items, glm::ivec2 screenSize);

private:
    struct Vertex {
        glm::vec2 position; // pixels
        glm::vec2 local;    // 0 to 1 across the element, before rotation
        glm::vec2 texCoord;
        glm::vec4 color;
        glm::vec4 shape; // kind, fill method, fill amount, corner radius in pixels
        glm::vec2 size;  // the element's size in pixels
    };

    void UploadAtlas();
    void AddImage(const CanvasDrawItem& item);
    void AddText(const CanvasDrawItem& item);
    void AddQuad(const CanvasDrawItem& item, glm::vec2 min, glm::vec2 max, glm::vec2 uvTopLeft,
                 glm::vec2 uvBottomRight, const glm::vec4& shape);
    float ShapeOf(std::string_view sprite);

    const TextAtlas* _atlas;
    ShaderProgram _shader;
    GlVertexArray _vertexArray;
    GlBuffer _vertices;
    GlBuffer _indices;
    GlTexture _atlasTexture;
    GLint _screenSize;
    std::vector<Vertex> _vertexData;
    std::vector<std::uint32_t> _indexData;
    std::vector<GlyphQuad> _glyphs;
    // Sprites without a texture yet, warned about once each.
    std::set<std::string, std::less<>> _unknownSprites;
};

} // namespace Engine::Backend
