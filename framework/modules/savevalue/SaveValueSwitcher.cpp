/*
 * Keeps a switch and a saved setting in step both ways. A change on the switch goes through
 * SetValue into the setting, whose event comes back through OnSaveValueChanged; a change made
 * elsewhere arrives by that event alone. Enabling subscribes, then pushes the saved value through
 * SetValue as forced, which skips the saving, the record and the log.
 */
#include "framework/modules/savevalue/SaveValueSwitcher.h"

#include "engine/log/Debug.h"
#include "engine/save/SaveStore.h"
#include "framework/core/VantorManager.h"
#include "framework/modules/savevalue/SaveValueBool.h"

namespace Vantor::Modules::SaveValueSystem {

void SaveValueSwitcher::OnEnable() {
    if (saveValueBool) {
        _saveValueChanged =
            saveValueBool->OnValueChanged.SubscribeScoped([this](bool value) { OnSaveValueChanged(value); });
    }
    Setup(initValue);
}

void SaveValueSwitcher::OnDisable() { _saveValueChanged = {}; }

void SaveValueSwitcher::Setup(bool) {
    if (saveValueBool) SetValue(saveValueBool->CurrentValue(), true);
}

bool SaveValueSwitcher::SetValue(bool newValue, bool force) {
    if (!force && newValue == IsOn()) return false;
    if (saveValueBool) saveValueBool->SetValue(newValue);
    SetIsOn(newValue);
    UpdateUI(force);
    if (!force) {
        // A setting changes rarely and the player expects it kept, even by a game killed right after.
        if (saveValueBool) {
            // Writes to the store only because SetValue above marked the setting changed; the next
            // call commits the store.
            saveValueBool->Save();
            Engine::SaveStore::Save();
        }
        RecordChange();
        if (Core::VantorManager::UseDebug() && saveValueBool) {
            Engine::Debug::Log("Switch <color=white>" + saveValueBool->Name() +
                               "</color> to => <color=white>" +
                               (saveValueBool->CurrentValue() ? "True" : "False") + "</color>");
        }
    }
    return true;
}

void SaveValueSwitcher::OnSaveValueChanged(bool) {
    // Sets the switch directly, since going through SetValue could write the setting and raise
    // this event again.
    if (saveValueBool) SetIsOn(saveValueBool->CurrentValue());
    UpdateUI(false);
}

} // namespace Vantor::Modules::SaveValueSystem
