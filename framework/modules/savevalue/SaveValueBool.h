/*
 * Gives SaveValue<bool> its store key and default, and adds a toggle that goes through SetValue,
 * so listeners hear it and the next save writes it.
 */
#pragma once
// A saved on/off setting, stored under "SaveItemKeyBool" + its identifier.

#include "framework/modules/savevalue/SaveValue.h"

namespace Vantor::Modules::SaveValueSystem {

class SaveValueBool final : public SaveValue<bool> {
public:
    static constexpr std::string_view AssetType = "SaveValueBool";

    bool initValue = true;

    void Toggle() { SetValue(!CurrentValue()); }

protected:
    std::string GetStoreKey() const override { return "SaveItemKeyBool" + itemID; }
    bool DefaultValue() const override { return initValue; }
    void Read(const Engine::AssetReader& reader) override;
};

} // namespace Vantor::Modules::SaveValueSystem
