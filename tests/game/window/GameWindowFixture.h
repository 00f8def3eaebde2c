#pragma once
// The game in a real offscreen window, for tests that look at what it draws: a window and a renderer of
// a chosen size, kept across a suite's tests (the offscreen driver keeps a window's first framebuffer
// size, so another size needs another window), the game scene loaded past its splash with the
// first-time hints seen, frames drawn and read back, and the contrast of two colours as WCAG defines it.

#include "engine/backend/render/BundledFonts.h"
#include "engine/backend/render/GlRenderer.h"
#include "engine/backend/render/Screenshot.h"
#include "engine/backend/render/TextAtlas.h"
#include "engine/backend/window/SdlWindow.h"
#include "engine/render/RenderView.h"
#include "engine/save/MemorySaveStore.h"
#include "engine/ui/CanvasDrawList.h"
#include "framework/ui/menu/Menu.h"
#include "framework/ui/menu/MenuManager.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/RuntimeFixture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/vec3.hpp>
#include <iomanip>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Fendra::Testing {

// The relative luminance of an sRGB colour whose channels run from 0 to 255.
inline double RelativeLuminance(glm::dvec3 rgb) {
    const auto linear = [](double value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(rgb.r) + 0.7152 * linear(rgb.g) + 0.0722 * linear(rgb.b);
}

// From 1, two colours alike, to 21, black against white.
inline double ContrastRatio(glm::dvec3 a, glm::dvec3 b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

inline std::string HexColour(glm::dvec3 rgb) {
    std::ostringstream text;
    text << std::hex << std::setfill('0') << '#';
    for (int i = 0; i < 3; ++i) text << std::setw(2) << static_cast<int>(std::lround(rgb[i]));
    return text.str();
}

class GameWindowFixture : public RuntimeFixture {
protected:
    static void TearDownTestSuite() {
        renderer.reset();
        window.reset();
        openedSize = glm::ivec2(0);
        for (auto& atlas : atlases) atlas.reset();
    }

    // The window at `size`, opened unless it is open already; false, with `openError` set, when none
    // opens.
    static bool OpenWindow(glm::ivec2 size) {
        if (window && openedSize == size) return true;
        renderer.reset();
        window.reset();
        Engine::Backend::WindowSettings settings;
        settings.size = size;
        settings.vsync = false;
        Engine::Backend::WindowOpenResult opened = Engine::Backend::SdlWindow::Open(settings);
        if (!opened.window) {
            openError = opened.error.value_or("");
            return false;
        }
        window = std::move(opened.window);
        openedSize = size;
        renderer = std::make_unique<Engine::Backend::GlRenderer>(Engine::Backend::BundledFonts());
        return true;
    }

    // The game scene past its splash, with the first-time hints seen so that they stay off the screen.
    void LoadGame() {
        for (const char* hint : {"HintTapToPunchSeen", "HintDodgeSeen", "HintTimingZoneSeen"})
            store.SetBool(std::string("SaveItemKeyBool") + hint, true);
        runtime.SetSaveStore(&store);
        Fendra::Scenes::AddGameScenes(runtime.Scenes());
        runtime.Scenes().LoadScene(0);
        // The splash loads the game scene and fades away.
        RunFrames(90);
    }

    // Only the pages named, opened at once, back to front.
    static void ShowPages(const std::vector<std::string>& names) {
        auto& registry = *Vantor::UI::MenuSystem::MenuManager::Instance();
        for (Vantor::UI::MenuSystem::Menu* menu : registry.Menus()) menu->SetActive(false, false, {});
        for (const std::string& name : names) registry.TryOpen(name, false, 0.0f, {});
    }

    // The scene with `items` over it, drawn in the window and read back.
    Engine::Backend::Image Render(const std::vector<Engine::CanvasDrawItem>& items) {
        const glm::ivec2 drawable = window->DrawableSize();
        Engine::RenderView view;
        Engine::GatherRenderView(runtime.Scenes(), view);
        renderer->Render(view, items, drawable);
        Engine::Backend::Image image = Engine::Backend::CaptureFrame(drawable);
        window->SwapBuffers();
        return image;
    }

    // The scene with the interface over it.
    Engine::Backend::Image RenderWithInterface() {
        std::vector<Engine::CanvasDrawItem> items;
        Engine::BuildCanvasDrawList(runtime.Scenes(), window->DrawableSize(), items);
        return Render(items);
    }

    // Where the glyphs of a text item fall, in pixels from the bottom left, laid out as the renderer lays
    // them.
    static std::pair<glm::vec2, glm::vec2> GlyphsBox(const Engine::CanvasDrawItem& item) {
        auto& atlas = atlases[static_cast<std::size_t>(item.face)];
        if (!atlas) {
            Engine::Backend::TextAtlasLoad loaded = Engine::Backend::TextAtlas::Load(
                Engine::Backend::BundledFonts()[static_cast<std::size_t>(item.face)]);
            if (!loaded.atlas)
                throw std::runtime_error(loaded.error.value_or("a bundled face does not load"));
            atlas = std::move(loaded.atlas);
        }
        const glm::vec2 size{atlas->LineWidth(item.text, item.fontSize), atlas->LineHeight(item.fontSize)};
        const glm::vec2 min = item.min + (item.max - item.min - size) * item.alignment;
        return {min, min + size};
    }

    Engine::MemorySaveStore store;
    static inline std::unique_ptr<Engine::Backend::SdlWindow> window;
    static inline std::unique_ptr<Engine::Backend::GlRenderer> renderer;
    static inline glm::ivec2 openedSize{0};
    static inline std::string openError;
    static inline std::array<std::unique_ptr<Engine::Backend::TextAtlas>, Engine::FontFaceCount> atlases;
};

} // namespace Fendra::Testing
