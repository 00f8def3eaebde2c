#pragma once
// Where a character controller's capsule was touched during a move.

#include <cstdint>

namespace Engine {

enum class CollisionFlags : std::uint8_t {
    None = 0,
    // Anything that is neither ground nor ceiling: walls, other controllers, slopes too steep to stand on.
    Sides = 1,
    // Something pressing down on the capsule's upper half.
    Above = 2,
    // Ground within the slope limit.
    Below = 4,
};

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

constexpr CollisionFlags& operator|=(CollisionFlags& flags, CollisionFlags added) {
    return flags = flags | added;
}

constexpr bool HasFlag(CollisionFlags flags, CollisionFlags flag) {
    return (static_cast<std::uint8_t>(flags) & static_cast<std::uint8_t>(flag)) != 0;
}

} // namespace Engine
