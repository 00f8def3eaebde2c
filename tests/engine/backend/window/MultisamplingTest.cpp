// A renderer that asks for four samples per pixel: what it reports having, and edges blended by coverage.

#include "engine/backend/loop/WindowLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/backend/window/WindowTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// Checks antialiasing through a window and renderer that the suite opens once and both tests
// share. One test runs the whole window loop for two frames and compares its closing statistics
// with the sample count the renderer reports. The other gathers and renders a single view itself,
// reads the pixels back and counts the shades between black and white along a tilted box. If the
// window cannot be opened, the shared pointers stay null and SetUp stops each test before it can
// use them.
class MultisamplingTest : public Fendra::Testing::RuntimeFixture {
protected:
    static void SetUpTestSuite() {
        Engine::Backend::WindowSettings settings;
        settings.title = "Fendra multisampling test";
        settings.size = {240, 320};
        settings.vsync = false;
        Engine::Backend::WindowOpenResult opened = Engine::Backend::SdlWindow::Open(settings);
        if (!opened.window) return;
        window = std::move(opened.window);
        // Made only after the window is open, because OpenGL calls need a current context.
        renderer = std::make_unique<Engine::Backend::GlRenderer>(Engine::Backend::BundledFonts());
    }
    static void TearDownTestSuite() {
        // The renderer goes first, while the window its OpenGL objects were made in still exists.
        renderer.reset();
        window.reset();
    }
    void SetUp() override { ASSERT_TRUE(window) << "no offscreen window"; }

    static inline std::unique_ptr<Engine::Backend::SdlWindow> window;
    static inline std::unique_ptr<Engine::Backend::GlRenderer> renderer;
};

TEST_F(MultisamplingTest, TheExitLineNamesTheSamplesTheContextHasAndWhatAFrameDrew) {
    LoadScene("Box", [](Engine::Scene& scene) {
        Engine::GameObject& eye = scene.CreateGameObject("Camera");
        eye.GetTransform().SetPosition({0, 0, -5});
        eye.AddComponent<Engine::Camera>();
        scene.CreateGameObject("Box").AddComponent<Engine::MeshRenderer>(Engine::PrimitiveShape::Box);
    });
    Engine::Backend::WindowRunSettings two;
    two.frames = 2;
    Engine::Backend::WindowLoop loop(runtime, *window, *renderer, two);
    loop.Run();
    const int samples = renderer->Multisamples();
    // Zero stands for no multisampling, so a count of one is not accepted.
    EXPECT_TRUE(samples == 0 || samples >= 2) << samples;
    EXPECT_THAT(loop.StatsLine(), ::testing::HasSubstr(", " + std::to_string(samples) + "x multisampling)"));
    // The box and its outline.
    EXPECT_THAT(loop.StatsLine(), ::testing::HasSubstr("24 triangles in 2.0 draws a frame"));
}

TEST_F(MultisamplingTest, EdgesAreBlendedWithWhatIsBehindThem) {
    ASSERT_EQ(renderer->Multisamples(), 4) << "OpenGL ES 3.0 contexts make at least four samples";
    LoadScene("Tilted", [](Engine::Scene& scene) {
        Engine::GameObject& eye = scene.CreateGameObject("Camera");
        eye.GetTransform().SetPosition({0, 0, -5});
        eye.AddComponent<Engine::Camera>().SetClearColor({0, 0, 0, 1});
        Engine::Material white;
        white.shading = Engine::Shading::Unlit;
        Engine::GameObject& box = scene.CreateGameObject("Box");
        // A turn of 20 degrees makes the edges cross the pixel grid at a slant; upright edges
        // could fall exactly between pixels and leave nothing to blend.
        box.GetTransform().SetLocalEulerAngles({0, 0, 20});
        box.AddComponent<Engine::MeshRenderer>(Engine::PrimitiveShape::Box, white);
    });
    Engine::RenderView view;
    Engine::GatherRenderView(runtime.Scenes(), view);
    const glm::ivec2 size = window->DrawableSize();
    renderer->Render(view, {}, size);
    // Read before the swap, since the back buffer's contents are undefined after it.
    const Engine::Backend::Image image = Engine::Backend::CaptureFrame(size);
    window->SwapBuffers();
    int between = 0;
    for (int y = 0; y < size.y; ++y) {
        // Each comparison adds 0 or 1. White on black is grey at a covered edge, so the red
        // channel alone is enough.
        for (int x = 0; x < size.x; ++x) between += image.At(x, y).r > 20 && image.At(x, y).r < 235;
    }
    // The tilted square's four edges, each some 55 pixels long, are partly covered along most of it;
    // drawn with one sample, every pixel is the box's white or the black behind.
    EXPECT_GT(between, 100);
}

} // namespace
