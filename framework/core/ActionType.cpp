/*
 * Maps each named action to its enumerator's spelling and falls through to the number for the
 * rest.
 */
#include "framework/core/ActionType.h"

namespace Vantor::Core {

std::string ActionTypeName(ActionType actionType) {
    switch (actionType) {
    case ActionType::None:
        return "None";
    case ActionType::EndGame:
        return "EndGame";
    case ActionType::StartGame:
        return "StartGame";
    case ActionType::LoseGame:
        return "LoseGame";
    case ActionType::WinGame:
        return "WinGame";
    case ActionType::ReloadGame:
        return "ReloadGame";
    case ActionType::Pause:
        return "Pause";
    case ActionType::UnPause:
        return "UnPause";
    case ActionType::SceneLoaded:
        return "SceneLoaded";
    case ActionType::Save:
        return "Save";
    }
    // Reached by a value cast from an integer outside the enum: 42 gives "42". With no default
    // case, a compiler can warn of an enumerator left out above.
    return std::to_string(static_cast<std::int32_t>(actionType));
}

} // namespace Vantor::Core
