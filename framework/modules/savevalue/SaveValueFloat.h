#pragma once
// A saved setting on a scale, kept within minValue..maxValue; stored under "SaveItemKeyFloat" + its
// identifier.

#include "framework/modules/savevalue/SaveValue.h"

namespace Vantor::Modules::SaveValueSystem {

class SaveValueFloat final : public SaveValue<float> {
public:
    static constexpr std::string_view AssetType = "SaveValueFloat";

    float minValue = 0.0f;
    float maxValue = 1.0f;
    float initValue = 1.0f;

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }

protected:
    std::string GetStoreKey() const override { return "SaveItemKeyFloat" + itemID; }
    float DefaultValue() const override { return initValue; }
    float Bounded(float value) const override { return ClampToBounds(value, minValue, maxValue); }
    void Read(const Engine::AssetReader& reader) override;
};

} // namespace Vantor::Modules::SaveValueSystem
