/*
 * Publishes the root before the loop, so a service can already use Instance() inside its Setup.
 */
#include "framework/ui/core/UIManager.h"

#include "engine/core/GameObject.h"
#include "framework/ui/core/IUISetup.h"

namespace Vantor::UI::Core {

void UIManager::Awake() {
    _instance = this;
    _setups = GetGameObject().GetComponentsInChildren<IUISetup>(true);
    for (IUISetup* setup : _setups) setup->Setup(this);
}

} // namespace Vantor::UI::Core
