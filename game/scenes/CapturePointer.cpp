#include "game/scenes/CapturePointer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/modules/creative/CreativePointer.h"
#include "framework/modules/creative/ScreenPixelCanvas.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace Fendra::Scenes {
namespace {

// Above every other canvas, the scene transition's included.
constexpr int CaptureSortingOrder = 10000;
constexpr int MarkerCount = 3;
constexpr float MarkerDiameter = 48.0f;
constexpr float PointerDiameter = 64.0f;
constexpr float TipDiameter = 40.0f;
constexpr glm::vec4 Outline{0.16f, 0.13f, 0.27f, 0.9f};
// Markers start white and darken as they fade out and grow, which shows on the pale arena and sky alike.
constexpr glm::vec4 MarkerFadeOut{0.16f, 0.13f, 0.27f, 0.0f};

// A circle placed by its centre from an anchor of its parent: the overlay's bottom-left corner unless told.
Engine::Image& Disc(Engine::GameObject& parent, std::string name, float diameter, const glm::vec4& colour,
                    glm::vec2 anchor = glm::vec2(0.0f)) {
    Engine::GameObject& object = parent.CreateChild(std::move(name));
    auto& rect = object.UseTransform<Engine::RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(glm::vec2(diameter));
    auto& image = object.AddComponent<Engine::Image>();
    image.SetSprite({"Circle"});
    image.SetColor(colour);
    image.SetRaycastTarget(false);
    return image;
}

} // namespace

Engine::GameObject& BuildCapturePointer(Engine::Scene& scene) {
    Engine::GameObject& overlay = scene.CreateGameObject("Capture Pointer");
    // Kept inactive while it is put together: in an active scene components wake as they are added.
    overlay.SetActive(false);
    overlay.UseTransform<Engine::RectTransform>();
    overlay.AddComponent<Engine::Canvas>().SetSortingOrder(CaptureSortingOrder);
    overlay.AddComponent<Vantor::Modules::CreativeSystem::ScreenPixelCanvas>();
    auto& capture = overlay.AddComponent<Vantor::Modules::CreativeSystem::CreativePointer>();
    capture.fadeOutColor = MarkerFadeOut;

    for (int i = 0; i < MarkerCount; ++i) {
        Engine::Image& marker = Disc(overlay, "Click " + std::to_string(i), MarkerDiameter, glm::vec4(1.0f));
        marker.GetGameObject().SetActive(false);
        capture.clicks.push_back(&marker);
    }
    Engine::Image& pointer = Disc(overlay, "Pointer", PointerDiameter, Outline);
    Disc(pointer.GetGameObject(), "Tip", TipDiameter, glm::vec4(1.0f), glm::vec2(0.5f));
    capture.pointer = &pointer.GetGameObject().AddComponent<Engine::CanvasGroup>();
    capture.pointer->SetAlpha(0.0f);

    overlay.SetActive(true);
    return overlay;
}

} // namespace Fendra::Scenes
