#pragma once
// Draws the interface's draw list over the scene: rectangles, the built-in "Circle" and "Rounded"
// shapes cut out by distance in the fragment shader (smooth edges at any size), and pictures, each
// tinted by its colour, filled in part horizontally, vertically or around, rotated about its pivot,
// blended by its alpha; and text from the font atlas. Everything goes in one batch but for a new batch
// at each change of picture.

#include "platform/backend/render/GlObject.h"
#include "platform/backend/render/ShaderProgram.h"
#include "platform/backend/render/SpriteTextures.h"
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
    // Without an atlas, text is not drawn; without pictures, every sprite but the built-in shapes is
    // drawn as a plain rectangle. Both must outlive the pass.
    CanvasPass(const TextAtlas* atlas, const SpriteTextures* sprites);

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

    // The indices from firstIndex up to the next batch's, drawn with one picture's texture.
    struct Batch {
        std::size_t firstIndex;
        GLuint spriteTexture;
    };

    void AddImage(const CanvasDrawItem& item);
    void UseSpriteTexture(GLuint texture);
    void AddText(const CanvasDrawItem& item);
    void AddQuad(const CanvasDrawItem& item, glm::vec2 min, glm::vec2 max, glm::vec2 uvTopLeft,
                 glm::vec2 uvBottomRight, const glm::vec4& shape);
    // The shader's kind of the sprite, and its texture when it is a picture (0 otherwise). A name that
    // is neither is reported once.
    float ShapeOf(std::string_view sprite, GLuint& texture);

    const TextAtlas* _atlas;
    const SpriteTextures* _sprites;
    ShaderProgram _shader;
    GlVertexArray _vertexArray;
    GlBuffer _vertices;
    GlBuffer _indices;
    GlTexture _atlasTexture;
    GLint _screenSize;
    std::vector<Vertex> _vertexData;
    std::vector<std::uint32_t> _indexData;
    std::vector<Batch> _batches;
    std::vector<GlyphQuad> _glyphs;
    // Names that are no sprite, reported once each.
    std::set<std::string, std::less<>> _unknownSprites;
};

} // namespace Engine::Backend
