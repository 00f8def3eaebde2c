#pragma once
// Draws the interface's draw list over the scene: rectangles, the built-in "Circle" and "Rounded"
// shapes cut out by distance in the fragment shader (smooth edges at any size), and pictures, each
// tinted by its colour, filled in part horizontally, vertically or around, rotated about its pivot,
// blended by its alpha; and text from the font atlas. Each kind of element (shapes, text, pictures) has
// a fragment shader of its own, since a software rasteriser runs every branch of a shader for every
// pixel; the draw list goes in one batch but for a new batch at each change of kind, of picture or
// of face.

#include "engine/backend/BackendFwd.h"
#include "engine/backend/render/GlObject.h"
#include "engine/backend/render/ShaderProgram.h"
#include "engine/backend/render/SpriteTextures.h"
#include "engine/backend/render/TextAtlas.h"
#include "engine/ui/CanvasDrawList.h"

#include <array>
#include <cstdint>
#include <glm/vec4.hpp>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Engine::Backend {

class CanvasPass {
public:
    // One atlas for each face, in FontFace's order; the same atlas may serve both. A face without an
    // atlas draws no text; without pictures, every sprite but the built-in shapes is drawn as a plain
    // rectangle. All must outlive the pass.
    CanvasPass(const std::array<const TextAtlas*, FontFaceCount>& atlases, const SpriteTextures* sprites);

    void Draw(const std::vector<CanvasDrawItem>& items, glm::ivec2 screenSize, DrawCounts& counts);

private:
    struct Vertex {
        glm::vec2 position; // pixels
        glm::vec2 local;    // 0 to 1 across the element, before rotation
        glm::vec2 texCoord;
        glm::vec4 color;
        glm::vec4 shape; // kind, fill method, fill amount, corner radius in pixels
        glm::vec2 size;  // the element's size in pixels
    };

    // The shaders' order in _shaders.
    enum class Kind { Shapes, Text, Pictures };
    // The indices from firstIndex up to the next batch's, drawn with one shader and one texture: a
    // picture's, or for text its face's atlas (0 for shapes).
    struct Batch {
        std::size_t firstIndex;
        Kind kind;
        GLuint texture;
    };

    void AddImage(const CanvasDrawItem& item);
    void UseBatch(Kind kind, GLuint texture);
    void AddText(const CanvasDrawItem& item);
    void AddQuad(const CanvasDrawItem& item, glm::vec2 min, glm::vec2 max, glm::vec2 uvTopLeft,
                 glm::vec2 uvBottomRight, const glm::vec4& shape);
    // The shader's kind of the sprite, and its texture when it is a picture (0 otherwise). A name that
    // is neither is reported once.
    float ShapeOf(std::string_view sprite, GLuint& texture);

    std::array<const TextAtlas*, FontFaceCount> _atlases;
    const SpriteTextures* _sprites;
    std::array<std::unique_ptr<ShaderProgram>, 3> _shaders;
    GlVertexArray _vertexArray;
    GlBuffer _vertices;
    GlBuffer _indices;
    std::array<GlTexture, FontFaceCount> _atlasTextures;
    std::vector<Vertex> _vertexData;
    std::vector<std::uint32_t> _indexData;
    std::vector<Batch> _batches;
    std::vector<GlyphQuad> _glyphs;
    // Names that are no sprite, reported once each.
    std::set<std::string, std::less<>> _unknownSprites;
};

} // namespace Engine::Backend
