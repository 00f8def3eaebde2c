#pragma once
// One window and renderer for a whole test program (opening them and compiling shaders is the slow
// part), on SDL's offscreen driver, with a fresh runtime per test.

#include "engine/backend/render/GlRenderer.h"
#include "engine/backend/render/Screenshot.h"
#include "engine/backend/window/SdlWindow.h"
#include "engine/render/RenderView.h"
#include "tests/support/RuntimeFixture.h"

#include <memory>
#include <string>

namespace Fendra::Testing {

class WindowFixture : public RuntimeFixture {
protected:
    static constexpr glm::ivec2 WindowSize{240, 320};

    static void SetUpTestSuite() {
        Engine::Backend::WindowSettings settings;
        settings.title = "Fendra test";
        settings.size = WindowSize;
        settings.vsync = false;
        Engine::Backend::WindowOpenResult opened = Engine::Backend::SdlWindow::Open(settings);
        if (!opened.window) {
            openError = opened.error.value_or("");
            return;
        }
        window = std::move(opened.window);
        // Pixels exactly as the shaders make them, with no edge blended by coverage.
        renderer = std::make_unique<Engine::Backend::GlRenderer>(Engine::Backend::BundledFonts(), 0);
    }
    static void TearDownTestSuite() {
        renderer.reset();
        window.reset();
    }
    void SetUp() override { ASSERT_TRUE(window) << "no offscreen window: " << openError; }

    static Engine::Backend::Image Draw(const Engine::RenderView& view,
                                       const std::vector<Engine::CanvasDrawItem>& items = {}) {
        const glm::ivec2 size = window->DrawableSize();
        renderer->Render(view, items, size);
        Engine::Backend::Image image = Engine::Backend::CaptureFrame(size);
        window->SwapBuffers();
        return image;
    }

    static inline std::unique_ptr<Engine::Backend::SdlWindow> window;
    static inline std::unique_ptr<Engine::Backend::GlRenderer> renderer;
    static inline std::string openError;
};

} // namespace Fendra::Testing
