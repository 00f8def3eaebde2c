/*
 * Assembles the splash as a single canvas object with a backdrop, a title and a progress bar, then
 * hands the bar and two canvas groups to a SplashScreen component. That component does the loading
 * and fading; this code only sets up what it works on. The groups are nested, one on the root and
 * one on the bar, so the bar can fade separately from the whole.
 */
#include "game/scenes/Splash.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/modules/splash/SplashScreen.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/InterfaceBuilders.h"

namespace Fendra::Scenes {

void BuildSplash(Engine::Scene& scene) {
    Engine::GameObject& object = scene.CreateGameObject("Splash");
    object.UseTransform<Engine::RectTransform>();
    object.AddComponent<Engine::Canvas>().SetSortingOrder(SplashSortingOrder);
    auto& group = object.AddComponent<Engine::CanvasGroup>();

    // Taps pass through: while it fades away the game beneath already plays.
    Picture(Stretched(object, "Backdrop"), "", Palette::Ink);
    Caption(object, "Title", {0.5f, 0.5f}, {0.0f, 160.0f}, {1000.0f, 200.0f}, FontSize::Title, "FENDRA")
        .SetColor(Palette::Gold);

    Engine::GameObject& bar = Element(object, "Progress", {0.5f, 0.0f}, {0.0f, 360.0f}, {720.0f, 44.0f});
    Picture(bar, "Rounded", Palette::Shade);
    auto& barGroup = bar.AddComponent<Engine::CanvasGroup>();
    auto& slider = bar.AddComponent<Engine::Slider>();
    // Shows loading progress only; taps must not move it.
    slider.SetInteractable(false);
    Engine::GameObject& fill = Stretched(bar, "Fill");
    Picture(fill, "Rounded", Palette::Gold).SetFillMethod(Engine::ImageFillMethod::Horizontal);
    // The cast is to a reference, so a fill without a RectTransform would throw std::bad_cast here
    // instead of leaving a null pointer.
    slider.SetFillRect(&dynamic_cast<Engine::RectTransform&>(fill.GetTransform()));

    // Added last: it starts the load as it wakes, with the bar and the groups in place.
    auto& splash = object.AddComponent<Vantor::Modules::SplashScreenSystem::SplashScreen>();
    splash.sceneToOpen = GameSceneName;
    splash.slider = &slider;
    splash.sliderCanvasGroup = &barGroup;
    // The root's group covers backdrop, title and bar together; swapping it with the bar's would
    // leave the backdrop standing.
    splash.canvasGroup = &group;
}

} // namespace Fendra::Scenes
