#include "framework/modules/haptics/HapticsManager.h"

#include "engine/haptics/Haptics.h"
#include "framework/modules/savevalue/SaveValueBool.h"

namespace Vantor::Modules::HapticsSystem {

void HapticsManager::Setup(Core::VantorManager* vantor) {
    _vantorManager = vantor;
    if (!vibrationSettings) return;
    _vibrationSubscription =
        vibrationSettings->OnValueChanged.SubscribeScoped([](bool on) { Engine::Haptics::SetEnabled(on); });
    // Set up after the saved values, it has missed their loading; before them, loading tells it again.
    Engine::Haptics::SetEnabled(vibrationSettings->CurrentValue());
}

void HapticsManager::OnDisable() { _vibrationSubscription.Release(); }

} // namespace Vantor::Modules::HapticsSystem
