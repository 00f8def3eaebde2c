#pragma once
// Shows and hides a widget over time. The widget runs the returned routine itself, so stopping the
// widget's routines cuts an animation short, completion and all.

#include "engine/routines/Routine.h"

#include <functional>

namespace Vantor::UI::Core {

class IWidgetAnimation {
public:
    virtual ~IWidgetAnimation() = default;
    virtual Engine::Routine AnimateIn(std::function<void()> onComplete) = 0;
    virtual Engine::Routine AnimateOut(std::function<void()> onComplete) = 0;
};

} // namespace Vantor::UI::Core
