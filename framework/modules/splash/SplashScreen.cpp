/*
 * Runs the start-up load as one routine, begun in Awake: start the load with activation held back,
 * poll it once a frame, allow activation, then fade out. ShowProgress both moves the bar and tells
 * the routine when to stop polling. FadeAway ends by destroying the object, which leads to the
 * last trace in OnDestroy.
 */
#include "framework/modules/splash/SplashScreen.h"

#include "engine/core/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/TweenProperty.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "framework/core/TraceKinds.h"

#include <algorithm>
#include <memory>

namespace Vantor::Modules::SplashScreenSystem {
namespace {

Engine::Tween FadeGroup(Engine::CanvasGroup& group, float to, float duration) {
    return Engine::TweenProperty<&Engine::CanvasGroup::Alpha, &Engine::CanvasGroup::SetAlpha>(group, to,
                                                                                              duration);
}

} // namespace

void SplashScreen::Awake() {
    ShowSlider();
    // Needed before the new scene takes over, or the splash would be destroyed along with the
    // scene it belongs to.
    Engine::Runtime::Current().Scenes().DontDestroyOnLoad(GetGameObject());
    StartRoutine(LoadScene());
}

void SplashScreen::ShowSlider() const {
    if (slider) slider->GetGameObject().SetActive(useSlider);
}

Engine::Routine SplashScreen::LoadScene() {
    ShowSlider();
    if (sliderCanvasGroup) sliderCanvasGroup->SetAlpha(1.0f);
    const std::shared_ptr<Engine::AsyncOperation> load =
        Engine::Runtime::Current().Scenes().LoadSceneAsync(sceneToOpen);
    if (!load) co_return;
    // Activation waits until ShowProgress has reported the load ready and set the bar to 1.
    load->SetAllowSceneActivation(false);
    while (!ShowProgress(load->Progress(), load->IsDone())) co_await Engine::NextFrame();
    load->SetAllowSceneActivation(true);
    FadeAway();
}

bool SplashScreen::ShowProgress(float progress, bool isDone) {
    const bool ready = isDone || progress >= ReadyProgress;
    // A progress of 0.45 is shown as 0.5, since 0.45 / 0.9 = 0.5.
    const float shown = ready ? 1.0f : std::clamp(progress / ReadyProgress, 0.0f, 1.0f);
    if (slider) slider->SetValue(shown);
    if (ready) {
        Core::TraceKinds::Splash("ready");
    } else if (shown != _shownProgress) {
        // _shownProgress starts at -1, which no clamped value can equal, so a first call at
        // progress 0 is traced too.
        Core::TraceKinds::SplashLoading("loading", shown);
    }
    _shownProgress = shown;
    return ready;
}

void SplashScreen::FadeAway() {
    if (sliderCanvasGroup) FadeGroup(*sliderCanvasGroup, 0.0f, SliderFadeDuration);
    if (!canvasGroup) {
        Engine::Destroy(GetGameObject());
        return;
    }
    FadeGroup(*canvasGroup, 0.0f, FadeDuration).From(1.0f).SetOwner(*this).OnComplete([this] {
        Engine::Destroy(GetGameObject());
    });
}

void SplashScreen::OnDestroy() { Core::TraceKinds::Splash("done"); }

} // namespace Vantor::Modules::SplashScreenSystem
