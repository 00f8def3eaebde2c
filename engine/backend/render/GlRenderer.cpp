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

namespace Engine::Backend {
namespace {

constexpr glm::vec4 NoCameraBackground{0.08f, 0.09f, 0.12f, 1.0f};

} // namespace

GlRenderer::GlRenderer(const std::filesystem::path& fontFile, int multisamples)
    : _fontFile(fontFile), _multisamples(multisamples) {
    Build();
}

GlRenderer::~GlRenderer() = default;

int GlRenderer::Multisamples() const { return _target->Samples(); }

void GlRenderer::Rebuild() {
    _canvas.reset();
    _sprites.reset();
    _discs.reset();
    _sky.reset();
    _meshes.reset();
    _atlas.reset();
    _target.reset();
    Build();
}

void GlRenderer::Build() {
    _target = std::make_unique<MultisampleTarget>(_multisamples);
    TextAtlasLoad loaded = TextAtlas::Load(_fontFile);
    if (loaded.error) Debug::LogError("No text will be drawn: " + *loaded.error);
    _atlas = std::move(loaded.atlas);
    _meshes = std::make_unique<MeshPass>();
    _sky = std::make_unique<SkyPass>();
    _discs = std::make_unique<DiscPass>();
    _sprites = std::make_unique<SpriteTextures>();
    _canvas = std::make_unique<CanvasPass>(_atlas.get(), _sprites.get());
}

void GlRenderer::Render(const RenderView& view, const std::vector<CanvasDrawItem>& interface,
                        glm::ivec2 screenSize) {
    _target->Begin(screenSize);
    glViewport(0, 0, screenSize.x, screenSize.y);
    const glm::vec4 background = view.camera ? view.camera->ClearColor() : NoCameraBackground;
    glClearColor(background.r, background.g, background.b, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    _counts = {};
    _numbers.clear();
    if (const Camera* camera = view.camera) {
        const glm::mat4 viewProjection = camera->ProjectionMatrix(screenSize) * camera->ViewMatrix();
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
