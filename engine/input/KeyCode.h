#pragma once
// Keyboard keys the engine knows, with the names used by scripts, traces and key bindings.

#include <optional>
#include <string_view>

namespace Engine {

// Grouped by kind, several to a line.
// clang-format off
enum class KeyCode {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Tab, Backspace,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};
// clang-format on

inline constexpr int KeyCodeCount = static_cast<int>(KeyCode::F12) + 1;

// "LeftShift", "UpArrow", "A", "Alpha1", ...; "None" for KeyCode::None.
std::string_view KeyCodeName(KeyCode key);
std::optional<KeyCode> KeyCodeFromName(std::string_view name);

} // namespace Engine
