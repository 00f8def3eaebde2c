#pragma once
// The transition of the scene loader: fades its canvas group in to cover the screen and out to
// uncover it, in real time so that a paused game still animates.

#include "engine/EngineFwd.h"
#include "engine/core/Component.h"
#include "engine/routines/Routine.h"

namespace Vantor::Modules::SceneLoaderSystem {

class SceneLoaderAnimation : public Engine::Component {
public:
    float duration = 0.5f;
    Engine::CanvasGroup* canvasGroup = nullptr;

    // Each routine ends when its tween has completed.
    virtual Engine::Routine FadeIn();
    virtual Engine::Routine FadeOut();

protected:
    // The pause before uncovering, so the new scene's first frame is drawn before it shows.
    static constexpr float UncoverDelay = 0.1f;
};

} // namespace Vantor::Modules::SceneLoaderSystem
