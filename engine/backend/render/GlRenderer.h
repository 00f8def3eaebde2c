#pragma once
// Draws a frame with OpenGL ES 3.0 into the current context, the scene with several samples per pixel
// where the context can: the opaque meshes with the scene's light and their outlines, the sky where
// nothing covers it, blob shadows and particles and the blended meshes; then, over the scene resolved
// to a sample a pixel, damage numbers and the interface, whose shapes smooth their own edges.

#include "engine/EngineFwd.h"
#include "engine/backend/BackendFwd.h"
#include "engine/backend/render/BundledFonts.h"
#include "engine/backend/render/DrawCounts.h"
#include "engine/ui/CanvasDrawList.h"

#include <array>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

namespace Engine::Backend {

class GlRenderer {
public:
    // Compiles the shaders, bakes the fonts and uploads the pictures of the current asset root's
    // sprites folder. A font or picture that cannot be used is reported on the log, naming the file,
    // and is then left out: the other face sets the texts of a face that is missing, and without
    // either no text is drawn. A shader the driver refuses throws.
    // `multisamples` is the samples per pixel asked for; the renderer takes as many as the context can
    // make.
    static constexpr int DefaultMultisamples = 4;
    explicit GlRenderer(const FontFiles& fonts, int multisamples = DefaultMultisamples);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Makes every GL object again, as the constructor did, for a context that lost them all (a
    // browser's WebGL context given back after a loss).
    void Rebuild();

    // Whether any face could be read.
    bool HasText() const;
    // Samples per pixel the frames are drawn with: 0 without multisampling.
    int Multisamples() const;
    const SpriteTextures& Sprites() const { return *_sprites; }

    // Without a camera, only the interface is drawn, over a plain background.
    void Render(const RenderView& view, const std::vector<CanvasDrawItem>& interface, glm::ivec2 screenSize);
    // The draw calls and triangles of the last Render.
    const DrawCounts& LastFrameCounts() const { return _counts; }

private:
    void Build();

    FontFiles _fonts;
    int _multisamples;
    std::unique_ptr<MultisampleTarget> _target;
    std::array<std::unique_ptr<TextAtlas>, FontFaceCount> _atlases;
    std::unique_ptr<SpriteTextures> _sprites;
    std::unique_ptr<MeshPass> _meshes;
    std::unique_ptr<SkyPass> _sky;
    std::unique_ptr<DiscPass> _discs;
    std::unique_ptr<CanvasPass> _canvas;
    std::vector<CanvasDrawItem> _numbers;
    DrawCounts _counts;
};

} // namespace Engine::Backend
