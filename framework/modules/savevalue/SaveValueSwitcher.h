#pragma once
// A switch bound to a saved on/off setting: it always starts at the saved value, each change the player
// makes writes the setting (and so reaches the setting's listeners, such as the sound service) and
// saves it at once, and it follows changes made to the setting elsewhere.
//
// Every enabling writes the saved value again, so it is saved at the next save even when untouched.

#include "engine/events/Event.h"
#include "framework/VantorFwd.h"
#include "framework/ui/components/Switcher.h"

namespace Vantor::Modules::SaveValueSystem {

class SaveValueSwitcher : public UI::Components::Switcher {
public:
    SaveValueBool* saveValueBool = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    // Ignores `value`: the switch takes the saved value.
    void Setup(bool value) override;
    bool SetValue(bool newValue, bool force) override;

private:
    void OnSaveValueChanged(bool newValue);

    Engine::Subscription _saveValueChanged;
};

} // namespace Vantor::Modules::SaveValueSystem
