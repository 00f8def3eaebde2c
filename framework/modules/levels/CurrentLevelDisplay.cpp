/*
 * Turns the chosen kind of level number into text on enabling. OnEnable gets the number from
 * LevelsManager through NumberShown and passes it to UpdateText; with no manager, or no number for
 * the type, it leaves the text alone.
 */
#include "framework/modules/levels/CurrentLevelDisplay.h"

#include "framework/modules/levels/LevelsManager.h"

#include <optional>

namespace Vantor::Modules::LevelsSystem {
namespace {

std::optional<int> NumberShown(const LevelsManager& levels, CurrentLevelDisplay::CurrentLevelType type) {
    using Type = CurrentLevelDisplay::CurrentLevelType;
    switch (type) {
    case Type::CurrentLevel:
        return levels.CurrentLevelIndex();
    // This does not wrap: with ten levels and the tenth current it gives 11, although a win then
    // leads to level 1.
    case Type::NextLevel:
        return levels.NextLevelIndex();
    case Type::CurrentContinuesLevel:
        return levels.CurrentContinuesLevelIndex();
    case Type::NextContinuesLevel:
        return levels.NextContinuesLevelIndex();
    }
    // Reached only by a value without an enumerator, such as 2; the empty result keeps a made-up
    // number off the display.
    return std::nullopt;
}

} // namespace

std::string_view CurrentLevelTypeName(CurrentLevelDisplay::CurrentLevelType type) {
    using Type = CurrentLevelDisplay::CurrentLevelType;
    switch (type) {
    case Type::CurrentLevel:
        return "CurrentLevel";
    case Type::NextLevel:
        return "NextLevel";
    case Type::CurrentContinuesLevel:
        return "CurrentContinuesLevel";
    case Type::NextContinuesLevel:
        return "NextContinuesLevel";
    }
    return "Unknown";
}

std::string CurrentLevelDisplay::GetDisplayName() const {
    return "Level Display => " + std::string(CurrentLevelTypeName(type));
}

void CurrentLevelDisplay::OnEnable() {
    const LevelsManager* levels = LevelsManager::Instance();
    if (!levels) return;
    if (const std::optional<int> number = NumberShown(*levels, type)) UpdateText(std::to_string(*number));
}

} // namespace Vantor::Modules::LevelsSystem
