/*
 * Converts between keys and names through one table indexed by enumerator value. The table must
 * follow KeyCode's order: a swapped pair would rename two keys, and a missing name would shift
 * those after it and leave the last one empty, yet still compile.
 */
#include "engine/input/KeyCode.h"

#include <array>

namespace Engine {
namespace {

// Laid out like the enumeration.
// clang-format off
constexpr std::array<std::string_view, KeyCodeCount> Names = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "Space", "Return", "Escape", "Tab", "Backspace",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
};
// clang-format on

} // namespace

std::string_view KeyCodeName(KeyCode key) {
    const auto index = static_cast<std::size_t>(key);
    // A value outside the enumeration reads as "None".
    return index < Names.size() ? Names[index] : Names[0];
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    for (std::size_t i = 0; i < Names.size(); ++i) {
        // The match is exact, so "space" finds nothing.
        if (Names[i] == name) return static_cast<KeyCode>(i);
    }
    return std::nullopt;
}

} // namespace Engine
