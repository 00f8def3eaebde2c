#pragma once
// The page of a won level. Its entrance pops its direct children "Win Label" (after 0.25 s) and
// "Collected Money" (after 0.5 s) from nothing to full size in real time while its group fades in
// on game time; its exit fades the group out in real time. The fade duration and the animation player
// play no part.

#include "framework/ui/menu/Menu.h"

namespace Vantor::UI::MenuSystem {

class WinMenu : public Menu {
public:
    static constexpr float PopDuration = 0.25f;
    static constexpr float WinLabelDelay = 0.25f;
    static constexpr float CollectedMoneyDelay = 0.5f;
    static constexpr float FadeDuration = 0.25f;

    Engine::Routine AnimateIn(std::function<void()> onComplete) override;
    Engine::Routine AnimateOut(std::function<void()> onComplete) override;

protected:
    const char* AnimationKind() const override { return "fade"; }
};

} // namespace Vantor::UI::MenuSystem
