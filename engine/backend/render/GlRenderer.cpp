/*
 * Owns the passes that make up a frame and runs them in a fixed order. Build creates the render
 * target, the text atlases and the passes, both for the constructor and for Rebuild; Render then
 * clears the target, lets the passes draw and add to _counts, and ends with the canvas. The canvas
 * is given plain pointers to the atlases and sprites held here, so it is the first to go when they
 * are replaced.
 */
#include "engine/backend/render/GlRenderer.h"

#include "engine/backend/render/CanvasPass.h"
#include "engine/backend/render/DiscPass.h"
#include "engine/backend/render/MeshPass.h"
#include "engine/backend/render/MultisampleTarget.h"
#include "engine/backend/render/SceneLighting.h"
#include "engine/backend/render/SkyPass.h"
#include "engine/backend/render/SpriteTextures.h"
#include "engine/backend/render/TextAtlas.h"
#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/DamageNumbers.h"
#include "engine/render/RenderView.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <string>

namespace Engine::Backend {
namespace {

constexpr glm::vec4 NoCameraBackground{0.08f, 0.09f, 0.12f, 1.0f};

} // namespace

GlRenderer::GlRenderer(const FontFiles& fonts, int multisamples)
    : _fonts(fonts), _multisamples(multisamples) {
    Build();
}

// Defined here, where the pass types are complete, as unique_ptr needs in order to delete them.
GlRenderer::~GlRenderer() = default;

int GlRenderer::Multisamples() const { return _target->Samples(); }

bool GlRenderer::HasText() const {
    return std::any_of(_atlases.begin(), _atlases.end(), [](const auto& atlas) { return atlas != nullptr; });
}

void GlRenderer::Rebuild() {
    // Everything old goes before anything new is made. Were Build to replace the objects one by
    // one, a new one could receive the same GL name as an old one, and deleting the old would then
    // delete the new.
    _canvas.reset();
    _sprites.reset();
    _discs.reset();
    _sky.reset();
    _meshes.reset();
    for (auto& atlas : _atlases) atlas.reset();
    _target.reset();
    Build();
}

void GlRenderer::Build() {
    _target = std::make_unique<MultisampleTarget>(_multisamples);
    std::array<std::string, FontFaceCount> errors;
    for (std::size_t face = 0; face < _atlases.size(); ++face) {
        TextAtlasLoad loaded = TextAtlas::Load(_fonts[face]);
        errors[face] = loaded.error.value_or("");
        _atlases[face] = std::move(loaded.atlas);
    }
    const TextAtlas* anyFace = nullptr;
    for (const auto& atlas : _atlases)
        if (!anyFace) anyFace = atlas.get();
    std::array<const TextAtlas*, FontFaceCount> faces{};
    for (std::size_t face = 0; face < faces.size(); ++face) {
        // A face that failed borrows the first atlas that loaded; if none did, its pointer stays
        // null.
        faces[face] = _atlases[face] ? _atlases[face].get() : anyFace;
        if (errors[face].empty()) continue;
        Debug::LogError(anyFace ? errors[face] + "; its texts are set in the other face"
                                : "No text will be drawn: " + errors[face]);
    }
    _meshes = std::make_unique<MeshPass>();
    _sky = std::make_unique<SkyPass>();
    _discs = std::make_unique<DiscPass>();
    _sprites = std::make_unique<SpriteTextures>();
    _canvas = std::make_unique<CanvasPass>(faces, _sprites.get());
}

void GlRenderer::Render(const RenderView& view, const std::vector<CanvasDrawItem>& interface,
                        glm::ivec2 screenSize) {
    _target->Begin(screenSize);
    glViewport(0, 0, screenSize.x, screenSize.y);
    const glm::vec4 background = view.camera ? view.camera->ClearColor() : NoCameraBackground;
    glClearColor(background.r, background.g, background.b, 1.0f);
    // glClear leaves the depth buffer as it was while depth writes are off.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    _counts = {};
    // Cleared even without a camera, or the last frame's numbers would be drawn again.
    _numbers.clear();
    if (const Camera* camera = view.camera) {
        const glm::mat4 viewProjection = camera->ProjectionMatrix(screenSize) * camera->ViewMatrix();
        // Prepare sorts and uploads the instances that both DrawOpaque and DrawBlended draw, so it
        // must come before either.
        _meshes->Prepare(view.meshes, *camera, screenSize, SceneLighting::From(view.light));
        _meshes->DrawOpaque(_counts);
        _sky->Draw(*camera, viewProjection, _counts);
        _discs->Draw(view, *camera, viewProjection, _counts);
        _meshes->DrawBlended(_counts);
        for (const DamageNumbers* numbers : view.numbers)
            numbers->AppendDrawItems(*camera, screenSize, _numbers);
    }
    // The interface smooths its own edges, so it is drawn over the resolved frame, a sample a pixel.
    _target->Resolve();
    _canvas->Draw(_numbers, screenSize, _counts);
    _canvas->Draw(interface, screenSize, _counts);
}

} // namespace Engine::Backend
