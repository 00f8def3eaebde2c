#pragma once
// The start-up splash: it loads the game's main scene in the background while its bar fills, lets the
// scene take over once it has loaded, then fades itself away over it (0.5 s on game time) and is
// destroyed. It survives the load that it asks for, so it stays on top while the new scene opens. It
// works alone, without the scene loader.
//
// The bar shows the load's progress over 0.9, the point at which a load held back from activation has
// finished loading, and 1 once it is ready. Each step is traced as a "splash" line: "loading" with the
// bar's value whenever it moves, "ready", and "done" when the splash goes.

#include "engine/EngineFwd.h"
#include "engine/core/Component.h"
#include "engine/routines/Routine.h"

#include <string>

namespace Vantor::Modules::SplashScreenSystem {

class SplashScreen final : public Engine::Component {
public:
    static constexpr float ReadyProgress = 0.9f;
    static constexpr float SliderFadeDuration = 0.25f;
    static constexpr float FadeDuration = 0.5f;

    std::string sceneToOpen = "Game";
    bool useSlider = true;
    Engine::Slider* slider = nullptr;
    Engine::CanvasGroup* sliderCanvasGroup = nullptr;
    Engine::CanvasGroup* canvasGroup = nullptr;

    // Shows the progress of a load on the bar; true once the load is ready to take over.
    bool ShowProgress(float progress, bool isDone);

    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine LoadScene();
    void ShowSlider() const;
    void FadeAway();

    float _shownProgress = -1.0f;
};

} // namespace Vantor::Modules::SplashScreenSystem
