#pragma once
// The fixed game-flow actions announced on ActionEvent.

#include <cstdint>
#include <string>

namespace Vantor::Core {

enum class ActionType : std::int32_t {
    None = 0,
    EndGame = 1,
    StartGame = 2,
    LoseGame = 3,
    WinGame = 4,
    ReloadGame = 5,
    Pause = 6,
    UnPause = 7,
    SceneLoaded = 8,
    Save = 9,
};

// "WinGame", "SceneLoaded", ...; a number without a name is written in decimal.
std::string ActionTypeName(ActionType actionType);

} // namespace Vantor::Core
