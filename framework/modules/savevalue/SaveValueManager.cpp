/*
 * Passes set-up and save on to each listed value, in list order; entries must not be null, since
 * both loops call them directly.
 */
#include "framework/modules/savevalue/SaveValueManager.h"

#include "framework/modules/savevalue/BaseSaveValue.h"

namespace Vantor::Modules::SaveValueSystem {

void SaveValueManager::Setup(Core::VantorManager* vantor) {
    _vantorManager = vantor;
    for (BaseSaveValue* value : saveValues) value->Setup();
}

void SaveValueManager::Save() {
    for (BaseSaveValue* value : saveValues) value->Save();
}

} // namespace Vantor::Modules::SaveValueSystem
