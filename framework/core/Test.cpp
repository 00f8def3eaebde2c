/*
 * Joins the generic action channel while enabled and leaves it when disabled, so the channel's
 * unowned pointer is gone by then.
 */
#include "framework/core/Test.h"

#include "engine/input/Input.h"
#include "framework/core/ActionGenericEvent.h"

namespace Vantor {

void Test::OnEnable() { Core::ActionGenericEvent::AddListener(this); }

void Test::OnDisable() { Core::ActionGenericEvent::RemoveListener(this); }

void Test::Update() { _spaceHeld = Engine::Input::GetKey(Engine::KeyCode::Space); }

void Test::OnActionTriggered(const std::string& action, const std::any&) {
    // Each action overwrites the flag: "Jump" followed by another name reads false.
    _lastActionWasJump = action == "Jump";
}

} // namespace Vantor
