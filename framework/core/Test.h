#pragma once
// A probe for the generic action channel and the keyboard: while enabled it hears every generic
// action and notes whether it was "Jump", and notes each frame whether Space is held. It changes
// nothing in the game; it is placed in a scene while wiring input or actions, and read in a debugger.

#include "engine/core/Component.h"
#include "framework/core/IActionGenericEventListener.h"

namespace Vantor {

class Test final : public Engine::Component, public Core::IActionGenericEventListener {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnActionTriggered(const std::string& action, const std::any& context) override;

    bool LastActionWasJump() const { return _lastActionWasJump; }
    bool SpaceHeld() const { return _spaceHeld; }

private:
    bool _lastActionWasJump = false;
    bool _spaceHeld = false;
};

} // namespace Vantor
