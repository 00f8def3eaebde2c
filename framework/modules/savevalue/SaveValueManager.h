#pragma once
// Loads every saved value at framework set-up and writes the changed ones when the framework saves.

#include "engine/core/Component.h"
#include "framework/VantorFwd.h"
#include "framework/core/ISave.h"
#include "framework/core/ISetup.h"

#include <vector>

namespace Vantor::Modules::SaveValueSystem {

class SaveValueManager final : public Engine::Component, public Core::ISetup, public Core::ISave {
public:
    std::vector<BaseSaveValue*> saveValues;

    Core::VantorManager* VantorManager() const override { return _vantorManager; }
    void Setup(Core::VantorManager* vantor) override;
    // Values load in Setup.
    void LoadSave() override {}
    void Save() override;

private:
    Core::VantorManager* _vantorManager = nullptr;
};

} // namespace Vantor::Modules::SaveValueSystem
