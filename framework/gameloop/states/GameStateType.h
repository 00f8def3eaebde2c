/*
 * Gives the five game states fixed 32-bit values and declares their conversion to text.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace Vantor::Modules::GameLoop::States {

enum class GameStateType : std::int32_t { PreGame = 0, InGame = 1, Lose = 2, Win = 3, Pause = 4 };

std::string_view GameStateTypeName(GameStateType type);

} // namespace Vantor::Modules::GameLoop::States
