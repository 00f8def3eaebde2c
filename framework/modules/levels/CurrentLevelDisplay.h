#pragma once
// Shows a level index, or the one after it, each time it is enabled; it does not follow later wins.

#include "framework/shared/BaseDisplay.h"

#include <string>
#include <string_view>

namespace Vantor::Modules::LevelsSystem {

class CurrentLevelDisplay final : public Shared::BaseDisplay {
public:
    // There is no value 2.
    enum class CurrentLevelType {
        CurrentLevel = 0,
        NextLevel = 1,
        CurrentContinuesLevel = 3,
        NextContinuesLevel = 4
    };

    CurrentLevelType type = CurrentLevelType::CurrentLevel;

    std::string GetDisplayName() const override;

    void OnEnable() override;
};

std::string_view CurrentLevelTypeName(CurrentLevelDisplay::CurrentLevelType type);

} // namespace Vantor::Modules::LevelsSystem
