/*
 * Turns action kinds into the names and argument fields used by graph files, and names back into
 * kinds.
 */
#include "animgraph/core/CallbackAction.h"

namespace Kinetra::Core {

std::string_view CallbackActionName(CallbackActionKind kind) {
    return CallbackActionNames[static_cast<std::size_t>(kind)];
}

std::optional<CallbackActionKind> CallbackActionFromName(std::string_view name) {
    for (std::size_t i = 0; i < CallbackActionNames.size(); ++i) {
        // The match is exact and case-sensitive: "OpenMenu" at index 2 gives OpenMenu, while
        // "openmenu" ends in nullopt.
        if (CallbackActionNames[i] == name) return static_cast<CallbackActionKind>(i);
    }
    return std::nullopt;
}

std::string_view ArgumentField(CallbackActionKind kind) {
    switch (kind) {
    case CallbackActionKind::PlaySound:
        return "sound";
    case CallbackActionKind::PlayHaptic:
        return "preset";
    case CallbackActionKind::OpenMenu:
    case CallbackActionKind::CloseMenu:
        return "menu";
    case CallbackActionKind::SendMessage:
        return "message";
    case CallbackActionKind::Log:
        return "text";
    }
    return "text";
}

} // namespace Kinetra::Core
