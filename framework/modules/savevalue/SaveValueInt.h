#pragma once
// A saved whole number kept within min..max; stored under "SaveItemKeyInt" + its identifier.

#include "framework/modules/savevalue/SaveValue.h"

namespace Vantor::Modules::SaveValueSystem {

class SaveValueInt final : public SaveValue<int> {
public:
    static constexpr std::string_view AssetType = "SaveValueInt";

    int min = 0;
    int max = 10;
    int startValue = 5;

protected:
    std::string GetStoreKey() const override { return "SaveItemKeyInt" + itemID; }
    int DefaultValue() const override { return startValue; }
    int Bounded(int value) const override { return ClampToBounds(value, min, max); }
    void Read(const Engine::AssetReader& reader) override;
};

} // namespace Vantor::Modules::SaveValueSystem
