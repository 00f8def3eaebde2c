#pragma once
// The side a dodge moves the player to.

#include <string_view>

namespace Fendra::Player {

enum class DodgeDirection { Right = 0, Left = 1 };

// "Right" or "Left", as dodge files write it.
constexpr std::string_view DodgeDirectionName(DodgeDirection direction) {
    switch (direction) {
    case DodgeDirection::Right:
        return "Right";
    case DodgeDirection::Left:
        return "Left";
    }
    return "Unknown";
}

} // namespace Fendra::Player
