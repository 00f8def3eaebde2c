/*
 * Turns the interface's draw list into textured quads and draws them in list order, so later items
 * cover earlier ones. Draw first collects vertices, indices and batches on the CPU: AddImage and
 * AddText pick the batch through UseBatch, then append quads through AddQuad. It then uploads
 * everything once and issues one draw call per batch. A batch stores only its first index, so the
 * batch must be chosen before its quads are added.
 */
#include "engine/backend/render/CanvasPass.h"

#include "engine/backend/render/BlendState.h"
#include "engine/backend/render/DrawCounts.h"
#include "engine/backend/render/TextureLevels.h"
#include "engine/log/Debug.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine::Backend {
namespace {

// Maps pixels from the bottom-left corner to clip space: on a screen 800 wide, x = 0 gives -1, 400
// gives 0 and 800 gives 1. Shape and size are flat because all four corners of a quad carry the
// same values.
const char* const VertexShader = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec2 aTexCoord;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aShape;
layout(location = 5) in vec2 aSize;
uniform vec2 uScreenSize;
out vec2 vLocal;
out vec2 vTexCoord;
out vec4 vColor;
flat out vec4 vShape;
flat out vec2 vSize;
void main() {
    vLocal = aLocal;
    vTexCoord = aTexCoord;
    vColor = aColor;
    vShape = aShape;
    vSize = aSize;
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Compiled once for each kind of element, which defines SHAPES, TEXT or PICTURES.
const char* const FragmentShader = R"(
precision highp float;
in vec2 vLocal;
in vec2 vTexCoord;
in vec4 vColor;
flat in vec4 vShape;
flat in vec2 vSize;
uniform sampler2D uAtlas;
uniform sampler2D uSprite;
out vec4 fragColor;

// Coverage of a pixel whose centre is `distance` pixels outside an edge (negative inside).
float Coverage(float distance) { return clamp(0.5 - distance, 0.0, 1.0); }

float FillCoverage(float method, float amount) {
    if (method < 0.5) return 1.0;
    if (amount <= 0.0) return 0.0;
    float along;
    if (method < 1.5) along = vLocal.x;
    else if (method < 2.5) along = vLocal.y;
    else {
        // Clockwise from the top: atan(x, y) is 0 straight up and grows towards +x.
        vec2 fromCentre = vLocal - 0.5;
        along = fract(atan(fromCentre.x, fromCentre.y) / 6.28318531 + 1.0);
    }
    return along <= amount ? 1.0 : 0.0;
}

void main() {
    vec3 color = vColor.rgb;
    float alpha;
#if defined(PICTURES)
    // Pictures are premultiplied; the tint multiplies their own colour.
    vec4 texel = texture(uSprite, vTexCoord);
    alpha = texel.a * FillCoverage(vShape.y, vShape.z);
    if (texel.a > 0.0) color *= texel.rgb / texel.a;
#elif defined(TEXT)
    alpha = texture(uAtlas, vTexCoord).r;
#else
    float kind = vShape.x;
    vec2 halfSize = 0.5 * vSize;
    vec2 point = (vLocal - 0.5) * vSize;
    if (kind > 4.5) {
        // The ellipse's edge, vShape.w pixels thick inwards.
        float outside = (length((vLocal - 0.5) * 2.0) - 1.0) * min(halfSize.x, halfSize.y);
        alpha = Coverage(outside) * Coverage(-outside - vShape.w);
    } else if (kind > 1.5) {
        float radius = vShape.w;
        vec2 q = abs(point) - halfSize + radius;
        alpha = Coverage(length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius);
    } else if (kind > 0.5) {
        // An ellipse filling the rectangle, its distance measured in pixels of the shorter side.
        alpha = Coverage((length((vLocal - 0.5) * 2.0) - 1.0) * min(halfSize.x, halfSize.y));
    } else {
        // Straight edges, smoothed by hand, as the frame has a sample a pixel here.
        vec2 q = abs(point) - halfSize;
        alpha = Coverage(max(q.x, q.y));
    }
    alpha *= FillCoverage(vShape.y, vShape.z);
#endif
    alpha *= vColor.a;
    if (alpha <= 0.0) discard;
    fragColor = vec4(color, alpha);
}
)";

// These codes must agree with the thresholds in the fragment shader, which lie halfway between
// them: above 4.5 is a ring, above 1.5 rounded, above 0.5 an ellipse, otherwise a rectangle.
constexpr float Rectangle = 0.0f;
constexpr float Circle = 1.0f;
constexpr float Rounded = 2.0f;
// Glyph and Picture never reach those thresholds: their quads go to the text and picture shaders,
// which do not read the kind.
constexpr float Glyph = 3.0f;
constexpr float Picture = 4.0f;
constexpr float Ring = 5.0f;
// The texture units of the font atlas and of the picture a batch draws.
constexpr GLint AtlasUnit = 0;
constexpr GLint SpriteUnit = 1;
// The corners of "Rounded" are a fifth of the shorter side, so a button and a badge look alike.
constexpr float CornerShare = 0.2f;
// The ring's thickness as a share of the shorter side, measured inwards from the edge.
constexpr float RingShare = 0.1f;

// `kind` is the shader's define: SHAPES, TEXT or PICTURES.
std::unique_ptr<ShaderProgram> CanvasShader(const std::string& kind) {
    // GLSL wants #version ahead of everything else, so it is put before the define. FragmentShader
    // begins with a line break, which ends the define's line.
    const std::string fragmentShader = "#version 300 es\n#define " + kind + FragmentShader;
    return std::make_unique<ShaderProgram>("canvas " + kind, VertexShader, fragmentShader.c_str());
}

// The codes match the steps in the shader's FillCoverage, where 0 shows the whole element.
// Horizontal fills from the left, vertical from the bottom, and radial clockwise from the top, so
// an amount of 0.25 shows the top right quarter.
float FillMethodCode(ImageFillMethod method) {
    switch (method) {
    case ImageFillMethod::None:
        return 0.0f;
    case ImageFillMethod::Horizontal:
        return 1.0f;
    case ImageFillMethod::Vertical:
        return 2.0f;
    case ImageFillMethod::Radial360:
        return 3.0f;
    }
    return 0.0f;
}

} // namespace

CanvasPass::CanvasPass(const std::array<const TextAtlas*, FontFaceCount>& atlases,
                       const SpriteTextures* sprites)
    : _atlases(atlases),
      _sprites(sprites), _shaders{CanvasShader("SHAPES"), CanvasShader("TEXT"), CanvasShader("PICTURES")} {
    // The vertex array records the index buffer binding and, for each attribute, the vertex buffer
    // bound when its pointer is set. Both buffers must therefore be bound after it and before the
    // attributes are described.
    glBindVertexArray(_vertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Name());
    const auto attribute = [](GLuint location, GLint components, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    // Locations and component counts must match the inputs of VertexShader; a new field in Vertex
    // needs a line here and an input there.
    attribute(0, 2, offsetof(Vertex, position));
    attribute(1, 2, offsetof(Vertex, local));
    attribute(2, 2, offsetof(Vertex, texCoord));
    attribute(3, 4, offsetof(Vertex, color));
    attribute(4, 4, offsetof(Vertex, shape));
    attribute(5, 2, offsetof(Vertex, size));
    glBindVertexArray(0);

    // Sampler units are kept by each program, so setting them once here is enough.
    for (const auto& shader : _shaders) {
        shader->Use();
        glUniform1i(shader->Uniform("uAtlas"), AtlasUnit);
        glUniform1i(shader->Uniform("uSprite"), SpriteUnit);
    }
    // Text is mostly drawn smaller than baked; the smaller copies keep it from shimmering.
    constexpr int SmallestAtlasSide = 32;
    for (std::size_t face = 0; face < _atlases.size(); ++face) {
        // The face's texture stays without an image; AddText returns before using it.
        if (!_atlases[face]) continue;
        glBindTexture(GL_TEXTURE_2D, _atlasTextures[face].Name());
        UploadWithSmallerLevels(SingleChannel, _atlases[face]->Bitmap(), _atlases[face]->BitmapSize(),
                                SmallestAtlasSide);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
}

float CanvasPass::ShapeOf(std::string_view sprite, GLuint& texture) {
    // Cleared first, so each return for a built-in shape or plain rectangle leaves 0, which
    // AddImage reads as "not a picture".
    texture = 0;
    if (sprite.empty()) return Rectangle;
    if (sprite == CircleShape) return Circle;
    if (sprite == RoundedShape) return Rounded;
    if (sprite == RingShape) return Ring;
    // Built-in names were tested above, so a picture with the same name as a shape is not looked
    // up.
    texture = _sprites ? _sprites->Find(sprite) : 0;
    if (texture != 0) return Picture;
    // A picture that failed to decode was reported when it was loaded.
    const bool reported = _sprites && _sprites->IsBroken(sprite);
    // Draw runs again and again with the same items, so the name is remembered to keep the log to
    // one line for each.
    if (!reported && _unknownSprites.find(sprite) == _unknownSprites.end()) {
        _unknownSprites.emplace(sprite);
        Debug::LogError("Sprites: " + UnknownSpriteMessage(sprite) + "; it is drawn as a plain rectangle");
    }
    return Rectangle;
}

// Appends four corners, counterclockwise from the bottom left, and two triangles. Only the
// positions are rotated; the local coordinates stay 0 to 1 across the upright element, so the
// shader computes shapes and fills as if nothing were turned.
void CanvasPass::AddQuad(const CanvasDrawItem& item, glm::vec2 min, glm::vec2 max, glm::vec2 uvTopLeft,
                         glm::vec2 uvBottomRight, const glm::vec4& shape) {
    const float cosine = std::cos(item.rotation);
    const float sine = std::sin(item.rotation);
    const auto place = [&](glm::vec2 point) {
        const glm::vec2 offset = point - item.pivot;
        // Rotation is in radians, counterclockwise: with the pivot at (100, 100) and a quarter
        // turn, (110, 100) moves to (100, 110).
        return item.pivot +
               glm::vec2(cosine * offset.x - sine * offset.y, sine * offset.x + cosine * offset.y);
    };
    const glm::vec2 size = max - min;
    const auto first = static_cast<std::uint32_t>(_vertexData.size());
    // Positions grow upwards while the texture corners are given from the top left, so the bottom
    // corners take uvBottomRight.y and the top ones uvTopLeft.y.
    _vertexData.push_back({place(min), {0, 0}, {uvTopLeft.x, uvBottomRight.y}, item.color, shape, size});
    _vertexData.push_back({place({max.x, min.y}), {1, 0}, uvBottomRight, item.color, shape, size});
    _vertexData.push_back({place(max), {1, 1}, {uvBottomRight.x, uvTopLeft.y}, item.color, shape, size});
    _vertexData.push_back({place({min.x, max.y}), {0, 1}, uvTopLeft, item.color, shape, size});
    // Indices count from the start of the shared vertex data: the second quad has first = 4 and
    // adds 4, 5, 6 and 4, 6, 7.
    _indexData.insert(_indexData.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void CanvasPass::AddImage(const CanvasDrawItem& item) {
    const glm::vec2 size = item.max - item.min;
    // An empty or inverted rectangle adds nothing and opens no batch.
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    GLuint texture = 0;
    const float shape = ShapeOf(item.sprite, texture);
    UseBatch(texture != 0 ? Kind::Pictures : Kind::Shapes, texture);
    // One slot serves as corner radius or ring thickness: at 200 by 100 pixels, a rounded shape
    // gets 20 and a ring 10.
    const float edge = (shape == Ring ? RingShare : CornerShare) * std::min(size.x, size.y);
    AddQuad(item, item.min, item.max, {0, 0}, {1, 1},
            {shape, FillMethodCode(item.fillMethod), std::clamp(item.fillAmount, 0.0f, 1.0f), edge});
}

// Makes the last batch fit the coming quads. _batches must not be empty, which Draw ensures by
// starting with one.
void CanvasPass::UseBatch(Kind kind, GLuint texture) {
    Batch& last = _batches.back();
    if (last.kind == kind && last.texture == texture) return;
    // A batch that has drawn nothing yet can be turned into the one needed.
    if (last.firstIndex == _indexData.size()) {
        // This happens when the list's first visible element is text or a picture: the starting
        // shapes batch at index 0 is changed instead of left empty.
        last.kind = kind;
        last.texture = texture;
        return;
    }
    // The new batch starts at the current end of the indices, which also ends the one before.
    _batches.push_back({_indexData.size(), kind, texture});
}

void CanvasPass::AddText(const CanvasDrawItem& item) {
    const auto face = static_cast<std::size_t>(item.face);
    // The range check comes first, as the face is used as an array index.
    if (face >= _atlases.size() || !_atlases[face]) return;
    _glyphs.clear();
    _atlases[face]->Layout(item.text, item.fontSize, item.min, item.max, item.alignment, _glyphs);
    // Text that lays out to no glyphs must not open a batch.
    if (!_glyphs.empty()) UseBatch(Kind::Text, _atlasTextures[face].Name());
    for (const GlyphQuad& glyph : _glyphs) {
        // Method 0 and amount 1 mean unfilled and whole; the text shader takes its coverage from
        // the atlas alone.
        AddQuad(item, glyph.min, glyph.max, glyph.uvTopLeft, glyph.uvBottomRight, {Glyph, 0, 1, 0});
    }
}

void CanvasPass::Draw(const std::vector<CanvasDrawItem>& items, glm::ivec2 screenSize, DrawCounts& counts) {
    _vertexData.clear();
    _indexData.clear();
    // The one starting batch lets UseBatch look at the last batch without a check for none.
    _batches.assign(1, {0, Kind::Shapes, 0});
    for (const CanvasDrawItem& item : items) {
        // Fully transparent items are dropped before they can split a batch.
        if (item.color.a <= 0.0f) continue;
        if (item.kind == CanvasDrawItem::Kind::Text)
            AddText(item);
        else
            AddImage(item);
    }
    // With nothing to draw, GL state is left as it was.
    if (_indexData.empty()) return;

    // Uniforms belong to a program, so each of the three needs the screen size.
    for (const auto& shader : _shaders) {
        shader->Use();
        glUniform2f(shader->Uniform("uScreenSize"), static_cast<float>(screenSize.x),
                    static_cast<float>(screenSize.y));
    }
    glBindVertexArray(_vertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertexData.size() * sizeof(Vertex)),
                 _vertexData.data(), GL_STREAM_DRAW);
    // The index buffer is bound through the vertex array, so this must follow glBindVertexArray.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(_indexData.size() * sizeof(std::uint32_t)),
                 _indexData.data(), GL_STREAM_DRAW);
    // List order alone decides what covers what. Depth testing and culling stay off afterwards, so
    // a later pass that needs them must enable them.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    UseBlendMode(BlendMode::Alpha);
    for (std::size_t i = 0; i < _batches.size(); ++i) {
        const std::size_t first = _batches[i].firstIndex;
        // With batches starting at 0, 6 and 30 and 36 indices in all, the draws take 6, 24 and 6
        // indices.
        const std::size_t end = i + 1 < _batches.size() ? _batches[i + 1].firstIndex : _indexData.size();
        if (end == first) continue;
        _shaders[static_cast<std::size_t>(_batches[i].kind)]->Use();
        glActiveTexture(GL_TEXTURE0 + (_batches[i].kind == Kind::Text ? AtlasUnit : SpriteUnit));
        glBindTexture(GL_TEXTURE_2D, _batches[i].texture);
        // With an element buffer bound, the last argument is an offset in bytes: index 6 starts at
        // byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(end - first), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(first * sizeof(std::uint32_t)));
        counts.Add(static_cast<std::int64_t>(end - first));
    }
    // The atlas unit comes last so that unit 0 is left active for code that binds textures without
    // choosing one.
    for (const GLint unit : {SpriteUnit, AtlasUnit}) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    glBindVertexArray(0);
    UseBlendMode(BlendMode::Opaque);
}

} // namespace Engine::Backend
