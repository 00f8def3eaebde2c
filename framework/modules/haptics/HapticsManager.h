#pragma once
// Switches the engine's haptics on and off with the player's saved vibration setting.
//
// Placing it: a component beneath the framework manager, with the setting also in the saved-value
// manager's list; wherever it sits, the engine follows the loaded value.
//
//     services.CreateChild("Haptics").AddComponent<HapticsManager>().vibrationSettings = vibration;

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "framework/VantorFwd.h"
#include "framework/core/ISetup.h"

namespace Vantor::Modules::HapticsSystem {

class HapticsManager final : public Engine::Component, public Core::ISetup {
public:
    SaveValueSystem::SaveValueBool* vibrationSettings = nullptr;

    Core::VantorManager* VantorManager() const override { return _vantorManager; }
    // Follows the setting from now on; without one, haptics stay as they are.
    void Setup(Core::VantorManager* vantor) override;
    // A disabled service no longer follows the setting.
    void OnDisable() override;

private:
    Core::VantorManager* _vantorManager = nullptr;
    Engine::Subscription _vibrationSubscription;
};

} // namespace Vantor::Modules::HapticsSystem
